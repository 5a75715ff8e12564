import QtQuick

GameScreen {
    id: screen

    NightSky {}

    Group {
        objectName: "screenCanvasGroup"
        anchors.fill: screen.content

        Heading { width: parent.width; height: 40; size: 34; textId: "KVO_C_Loc_9610" }

        Row {
            anchors { top: parent.top; topMargin: 56; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            Repeater {
                model: [["guardplay", "KVO_C_Loc_9611", "KVO_C_Loc_9622"], ["powerplay", "KVO_C_Loc_9612", "KVO_C_Loc_9621"]]

                Panel {
                    width: Math.min((screen.content.width - Theme.margin) / 2, parent.height * 0.9)
                    height: parent.height

                    Column {
                        anchors { fill: parent; margins: Theme.gap }
                        spacing: 8

                        Item {
                            width: parent.width; height: 40
                            Heading { size: 28; textId: modelData[1]; height: 40 }
                            Caption { anchors.right: parent.right; textId: modelData[2]; height: 40; size: 16 }
                        }
                        Label { objectName: "loadoutName"; width: parent.width; height: 24; color: Theme.gold; size: 18 }
                        UIFieldingSetupPitch {
                            objectName: modelData[0] + "Pitch"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(parent.width, parent.height - 40 - 24 - 56 - 3 * 8)
                            height: width
                            enableDrag: false
                            enableClickToPosition: false
                        }
                        Button { objectName: modelData[0] + "Button"; width: parent.width; icon: "edit"; textId: "KVO_C_Loc_9617" }
                    }
                }
            }
        }
    }
}
