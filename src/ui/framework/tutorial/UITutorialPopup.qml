import QtQuick
import QtQuick.Layouts

// The coach's word, over the screen. The player goes on with a tap anywhere or with the button.
Widget {
    id: popup

    property bool placedAtTop: false

    anchors.fill: parent
    onVisibleChanged: if (visible) intro.restart()

    ParallelAnimation {
        id: intro

        NumberAnimation { target: panel; property: "opacity"; from: 0; to: 1; duration: Theme.motion }
        NumberAnimation {
            target: rise; property: "y"; from: 24; to: 0; duration: Theme.motion; easing.type: Easing.OutCubic
        }
    }

    Item {
        objectName: "backgroundBlocker"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.veil; opacity: 0.7 }
        Blocker {}
    }

    Item {
        id: tapAnywhere

        objectName: "tapToContinue"
        anchors.fill: parent

        Pressable { objectName: "continueButton"; anchors.fill: parent; pressedScale: 1 }
    }

    Panel {
        id: panel

        objectName: "editableRect"
        transform: Translate { id: rise }
        width: Math.min(760, popup.width - 2 * Theme.margin)
        height: row.implicitHeight + 2 * Theme.margin
        x: (popup.width - width) / 2
        // Above the bottom bar, or below the top one when what the step points at lies under it.
        y: placedAtTop ? Theme.barHeight + Theme.gap : popup.height - height - Theme.barHeight - Theme.gap

        // Presses on the panel go nowhere, unless the pop-up continues on a tap.
        Blocker { enabled: !tapAnywhere.visible }

        RowLayout {
            id: row

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap + 4

            Picture {
                objectName: "swappableImage"
                Layout.preferredWidth: 104
                Layout.preferredHeight: 104
                Layout.alignment: Qt.AlignTop
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 10

                Item {
                    objectName: "header"
                    Layout.fillWidth: true
                    implicitHeight: 34

                    Heading { objectName: "headerLabel"; anchors.fill: parent; size: 28; color: Theme.gold }
                }

                Paragraph { objectName: "bodyLabel"; Layout.fillWidth: true; size: 18 }

                Item {
                    objectName: "anyTapOrButtonActive"
                    Layout.fillWidth: true
                    implicitHeight: 56

                    RowLayout {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        spacing: Theme.gap

                        Caption {
                            objectName: "tapToContinue"
                            textId: "KVO_Tutorial_2"

                            SequentialAnimation on opacity {
                                loops: Animation.Infinite
                                NumberAnimation { to: 0.45; duration: 800 }
                                NumberAnimation { to: 1; duration: 800 }
                            }
                        }

                        Item {
                            objectName: "buttonActive"
                            implicitWidth: continueButton.implicitWidth
                            implicitHeight: continueButton.implicitHeight

                            Button {
                                id: continueButton

                                objectName: "continueButton"
                                anchors.fill: parent
                                kind: "primary"
                                textId: "KVO_Tutorial_1"
                            }
                        }
                    }
                }
            }
        }
    }
}
