import QtQuick
import QtQuick.Layouts

// The match is over: who won and by how much, both scores side by side, and what the match paid.
PanelDialog {
    id: dialog

    panelWidth: Math.min(880, parent ? parent.width - 2 * Theme.margin : 880)
    hasCloseButton: false
    titleId: "KVO_C_Loc_9893"
    childIndex: 31

    Widget {
        objectName: "matchCompleteWidget"
        Layout.fillWidth: true
        implicitHeight: content.implicitHeight

        ColumnLayout {
            id: content
            anchors { left: parent.left; right: parent.right }
            spacing: Theme.gap

            // Won, lost, or neither, as a word and a colour.
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: Math.max(won.implicitWidth, lost.implicitWidth, drawn.implicitWidth)
                implicitHeight: 48
                Row { id: won; objectName: "wonContainers"; anchors.centerIn: parent; spacing: 8
                      Icon { name: "emoji_events"; size: 40; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
                      Heading { textId: "KVO_C_Loc_9713"; size: 40; color: Theme.gold } }
                Row { id: lost; objectName: "lostContainers"; anchors.centerIn: parent; spacing: 8
                      Icon { name: "sentiment_dissatisfied"; size: 40; color: Theme.bad; anchors.verticalCenter: parent.verticalCenter }
                      Heading { textId: "KVO_C_Loc_9714"; size: 40 } }
                Row { id: drawn; objectName: "drawContainers"; anchors.centerIn: parent; spacing: 8
                      Heading { textId: "KVO_C_Loc_3084"; size: 40 } }
            }
            Label {
                objectName: "resultDescription"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                size: 22
                color: Theme.quiet
            }

            // The two sides, in the order they are in the match.
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true
                Repeater {
                    model: 2
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: side.implicitHeight + 2 * Theme.gap
                        radius: Theme.controlCorner
                        color: Theme.sunken
                        ColumnLayout {
                            id: side
                            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                            spacing: 4
                            UITeamCompactName { objectName: "teamData"; Layout.fillWidth: true; implicitHeight: 36; size: 22 }
                            Figure { objectName: "resultLabels"; size: 34; Layout.fillWidth: true; elide: Text.ElideRight }
                            RowLayout {
                                spacing: Theme.gap
                                Label { objectName: "overLabels"; size: 18; color: Theme.quiet }
                                Label { objectName: "runRate"; size: 18; color: Theme.quiet }
                            }
                        }
                    }
                }
            }

            // What the match paid: money, experience, and the tokens of an event store that is open.
            Caption { textId: "KVO_C_Loc_9892"; size: 15; color: Theme.quiet; Layout.alignment: Qt.AlignHCenter }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap
                Repeater {
                    model: [["scContainer", "scText", "scAmount", ""],
                            ["xpContainer", "xpText", "xpAmount", ""],
                            ["eventStoreTokenContainer", "eventStoreTokenText", "eventStoreTokenAmount", "eventStoreTokenIcon"]]
                    Rectangle {
                        objectName: modelData[0]
                        width: Math.max(200, reward.implicitWidth + 2 * Theme.gap); height: 64
                        radius: Theme.controlCorner
                        color: Theme.raised
                        Row {
                            id: reward
                            anchors.centerIn: parent
                            spacing: 10
                            Picture { objectName: modelData[3]; width: modelData[3] ? 36 : 0; height: 36; visible: modelData[3] !== ""
                                      anchors.verticalCenter: parent.verticalCenter }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                Caption { objectName: modelData[1]; size: 14; color: Theme.quiet }
                                Figure { objectName: modelData[2]; size: 24 }
                            }
                        }
                    }
                }
            }
            Item { objectName: "hideIfTutorialContainers"; Layout.fillWidth: true; implicitHeight: 4 }
            Item { objectName: "showIfTutorialContainers"; visible: false }

            Button {
                objectName: "continueButton"
                tag: "matchCompleteContinue"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 260
                kind: "primary"
                textId: "KVO_C_Loc_9715"
            }
        }
    }
}
