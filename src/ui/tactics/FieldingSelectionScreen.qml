import QtQuick

GameScreen {
    id: screen

    // Both panels share one size, and the warning card lies over their fit lines.
    readonly property real panelHeight: screen.content.height - 56
    readonly property real panelWidth: Math.min((screen.content.width - Theme.margin) / 2, panelHeight * 0.9)
    readonly property real fitTop: 56 + Theme.gap + 40 + 8 + 24 + 8
    readonly property real fitHeight: 32 + 8 + 10

    NightSky {}

    Group {
        objectName: "screenCanvasGroup"
        anchors.fill: screen.content

        Row {
            spacing: Theme.gap
            Heading { height: 40; size: 34; textId: "KVO_C_Loc_9610" }
            HelpButton { dialogBoxName: "UIFieldingScreenHelpDialogBox"; anchors.verticalCenter: parent.verticalCenter }
        }

        Row {
            id: panels

            anchors { top: parent.top; topMargin: 56; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            Repeater {
                model: [["guardplay", "KVO_C_Loc_9611", "KVO_C_Loc_9622"], ["powerplay", "KVO_C_Loc_9612", "KVO_C_Loc_9621"]]

                Panel {
                    width: screen.panelWidth
                    // The row's own height: a delegate has no parent while the screen is taken down.
                    height: panels.height

                    Column {
                        anchors { fill: parent; margins: Theme.gap }
                        spacing: 8

                        Item {
                            width: parent.width; height: 40
                            Heading { size: 28; textId: modelData[1]; height: 40 }
                            Caption { anchors.right: parent.right; textId: modelData[2]; height: 40; size: 16 }
                        }
                        Label { objectName: "loadoutName"; width: parent.width; height: 24; color: Theme.gold; size: 18 }
                        // The warning card's line for this layout.
                        Item { width: parent.width; height: screen.fitHeight }
                        UIFieldingSetupPitch {
                            objectName: modelData[0] + "Pitch"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(parent.width, parent.height - 40 - 24 - screen.fitHeight - 56 - 4 * 8)
                            height: width
                            enableDrag: false
                            enableClickToPosition: false
                        }
                        Button { objectName: modelData[0] + "Button"; width: parent.width; icon: "edit"; textId: "KVO_C_Loc_9617" }
                    }
                }
            }
        }

        // How well the saved fielders fit each layout: cohesion, its level and who stands out of position.
        Widget {
            objectName: "warningWidget"
            x: panels.x; y: screen.fitTop
            width: panels.width; height: screen.fitHeight

            Row {
                anchors.fill: parent
                spacing: Theme.margin

                Repeater {
                    model: ["guardplay", "powerplay"]

                    Item {
                        width: screen.panelWidth; height: screen.fitHeight

                        Column {
                            x: Theme.gap
                            width: parent.width - 2 * Theme.gap
                            spacing: 8

                            Item {
                                width: parent.width; height: 32

                                Row {
                                    id: fit

                                    height: parent.height
                                    spacing: 8

                                    Figure { objectName: modelData + "Cohesion"; size: 26; height: parent.height }
                                    Rectangle {
                                        objectName: modelData + "CohesionStatusBacking"
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: status.implicitWidth + 20; height: 26; radius: 8

                                        Heading { id: status; objectName: modelData + "CohesionStatus"; anchors.centerIn: parent; size: 15; color: Theme.night }
                                    }
                                }
                                Row {
                                    objectName: modelData + "OOPContainer"
                                    anchors { left: fit.right; leftMargin: 12; right: parent.right; verticalCenter: parent.verticalCenter }
                                    layoutDirection: Qt.RightToLeft
                                    spacing: 6

                                    Label {
                                        objectName: modelData + "OOPAmount"
                                        width: Math.min(implicitWidth, parent.width - 26)
                                        height: 32
                                        size: 16
                                        color: Theme.bad
                                    }
                                    Icon { name: "error_outline"; color: Theme.bad; size: 20; anchors.verticalCenter: parent.verticalCenter }
                                }
                            }
                            Slider { objectName: modelData + "CohesionBar"; interactable: false; width: parent.width }
                        }
                    }
                }
            }
        }
    }
}
