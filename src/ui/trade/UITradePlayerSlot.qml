import QtQuick

// One slot of a trade challenge: the card placed in it, or an empty place that asks for one. It bounces when a card
// is put in.
Widget {
    id: slot

    implicitWidth: 120
    implicitHeight: 168

    Motion { id: swap; objectName: "m_SwapAnimator"; defaultState: "Idle"; durations: ({ Idle: 0.01, Swap: 0.3 }) }

    Button {
        objectName: "m_Button"
        anchors.fill: parent
        kind: "flat"
        scale: swap.state === "Swap" ? 1 + 0.08 * Math.sin(swap.progress * Math.PI) : 1

        Item {
            objectName: "m_FilledObjects"
            anchors.fill: parent
            visible: false

            UIPlayerData { objectName: "m_PlayerData"; anchors.centerIn: parent; width: Math.min(parent.width, parent.height / 1.4) }
        }
        Rectangle {
            objectName: "m_EmptyObjects"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height / 1.4); height: width * 1.4
            radius: Theme.corner
            color: Qt.alpha(Theme.sunken, 0.7)
            border { color: Theme.edge; width: 2 }

            Column {
                anchors.centerIn: parent
                width: parent.width - 12
                spacing: 6

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "add_circle"; size: Math.round(parent.width * 0.32); color: Theme.gold }
                Label {
                    width: parent.width
                    textId: "KVO_TradePick_6"
                    size: 14
                    color: Theme.quiet
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }
}
