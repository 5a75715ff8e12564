import QtQuick

// One target of a mask: its hole in the veil, a gold ring, a hand that points at it and a button laid over it.
Widget {
    id: entry

    readonly property alias hole: hole
    signal holeMoved()

    anchors.fill: parent

    Item {
        objectName: "mask"
        anchors.fill: parent
        onVisibleChanged: entry.holeMoved()

        Item {
            id: hole

            objectName: "autoSizingRect"
            onXChanged: entry.holeMoved()
            onYChanged: entry.holeMoved()
            onWidthChanged: entry.holeMoved()
            onHeightChanged: entry.holeMoved()
        }
    }

    Item {
        objectName: "container"
        anchors.fill: parent

        Item {
            id: frame

            objectName: "autoSizingRect"

            Item {
                objectName: "pressContainer"
                anchors.fill: parent

                Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.gold; opacity: 0.2 }
            }

            Item {
                objectName: "highlightContainer"
                anchors.fill: parent

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -5
                    radius: Theme.controlCorner + 5
                    color: "transparent"
                    border.color: Theme.gold
                    border.width: 3

                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        NumberAnimation { to: 0.35; duration: 650; easing.type: Easing.InOutQuad }
                        NumberAnimation { to: 1; duration: 650; easing.type: Easing.InOutQuad }
                    }
                }
            }

            Item {
                objectName: "buttonContainer"
                anchors.fill: parent

                Pressable { objectName: "fakeButton"; anchors.fill: parent; pressedScale: 1 }
            }

            // The hand rests below and to the right of the target, unless it is turned over.
            Item {
                id: hand

                objectName: "touchContainer"

                property bool flipX
                property bool flipY

                width: Theme.touch * 1.4
                height: width
                x: flipY ? -width * 0.6 : parent.width - width * 0.4
                y: flipX ? -height * 0.75 : parent.height - height * 0.25
                transform: Scale {
                    origin.x: Theme.touch * 0.7
                    origin.y: Theme.touch * 0.7
                    xScale: hand.flipY ? -1 : 1
                    yScale: hand.flipX ? -1 : 1
                }

                Icon {
                    anchors.centerIn: parent
                    name: "touch_app"
                    size: 56
                    color: Theme.text
                    style: Text.Outline
                    styleColor: Theme.night

                    SequentialAnimation on anchors.verticalCenterOffset {
                        loops: Animation.Infinite
                        NumberAnimation { to: -8; duration: 500; easing.type: Easing.InOutQuad }
                        NumberAnimation { to: 0; duration: 500; easing.type: Easing.InOutQuad }
                    }
                }
            }
        }
    }
}
