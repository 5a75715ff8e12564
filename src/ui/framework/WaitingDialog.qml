import QtQuick

// Appears after a moment, so that a quick load does not flash.
DialogBox {
    id: dialog

    childIndex: 80

    Blocker {}

    Item {
        id: look

        anchors.fill: parent
        opacity: 0

        Rectangle { anchors.fill: parent; color: Theme.veil }

        Panel {
            anchors.centerIn: parent
            width: 240
            height: 168
        }

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Item {
                width: 56; height: 56
                anchors.horizontalCenter: parent.horizontalCenter

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border { width: 6; color: Theme.raised }
                }
                Rectangle {
                    width: 14; height: 14; radius: 7
                    color: Theme.gold
                    x: parent.width / 2 - width / 2 + 21 * Math.cos(angle)
                    y: parent.height / 2 - height / 2 + 21 * Math.sin(angle)

                    property real angle: 0

                    NumberAnimation on angle { from: 0; to: 2 * Math.PI; duration: 900; loops: Animation.Infinite; running: dialog.visible }
                }
            }
            Heading { textId: "KVO_C_Loc_7"; size: 24; anchors.horizontalCenter: parent.horizontalCenter }
        }

        SequentialAnimation on opacity {
            running: dialog.visible
            PauseAnimation { duration: 400 }
            NumberAnimation { to: 1; duration: Theme.motion }
        }
    }

    onVisibleChanged: if (!visible) look.opacity = 0
}
