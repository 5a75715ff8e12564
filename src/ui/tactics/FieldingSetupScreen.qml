import QtQuick

GameScreen {
    id: screen

    NightSky {}

    Item {
        anchors.fill: screen.content

        Repeater {
            model: [["KVO_C_Loc_9611", "KVO_C_Loc_9622"], ["KVO_C_Loc_9612", "KVO_C_Loc_9621"]]
            Row {
                objectName: "playstyleContainer"
                spacing: Theme.gap
                height: 40
                Heading { size: 34; textId: modelData[0]; height: 40 }
                Caption { textId: modelData[1]; height: 40 }
                HelpButton { dialogBoxName: "UIFieldingScreenHelpDialogBox"; anchors.verticalCenter: parent.verticalCenter }
            }
        }

        UIFieldingWidget {
            objectName: "fieldingWidget"
            showsPlaystyle: false
            anchors { fill: parent; topMargin: 48 }
        }
    }
}
