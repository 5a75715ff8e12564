import QtQuick
import QtQuick.Layouts

// A branched challenge over its screen: the parent with its claim, and below it the branches, each of which opens
// like any challenge.
Widget {
    id: popup

    readonly property real presence: motion.at("Intro", 1) * (1 - motion.at("GenericPopupOutro", 0))

    Motion { id: motion; objectName: "animator"; defaultState: "Intro"; durations: ({ Intro: 0.2, GenericPopupOutro: 0.12 }) }
    Rectangle { anchors.fill: parent; color: Theme.veil; opacity: popup.presence; Blocker {} }
    Panel {
        anchors.centerIn: parent
        width: Math.min(560, popup.width - 2 * Theme.margin)
        // Between the bars, which stay over it.
        height: Math.min(column.implicitHeight + 2 * Theme.margin, popup.height - 2 * Theme.barHeight - 2 * Theme.gap)
        opacity: popup.presence
        scale: 0.92 + 0.08 * Theme.overshoot(popup.presence)

        ColumnLayout {
            id: column

            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            Heading {
                objectName: "m_HeaderText"
                size: 28
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.leftMargin: Theme.touch
                Layout.rightMargin: Theme.touch
            }
            UITradeChallengeBranchParentEntry { objectName: "m_MainChallenge"; Layout.fillWidth: true; Layout.preferredHeight: implicitHeight }
            Caption { textId: "KVO_TradeSel_15"; size: 16; color: Theme.quiet }
            ScrollView {
                id: branches

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: list.height
                Layout.minimumHeight: 140

                Column {
                    id: list

                    objectName: "m_SubChallengeList"
                    width: branches.width
                    spacing: 10
                    Template { UITradeChallengeFullEntry { width: list.width } }
                }
            }
        }
        Button { objectName: "closeButton"; anchors { right: parent.right; top: parent.top; margins: Theme.gap } width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "close" }
    }
}
