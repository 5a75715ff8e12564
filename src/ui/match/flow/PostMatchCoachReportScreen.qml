import QtQuick

// The coach's report card, turned between the player's club and the opponent.
GameScreen {
    id: screen

    NightSky {}

    Panel {
        anchors.centerIn: screen.content
        width: Math.min(720, screen.content.width); height: Math.min(420, screen.content.height)

        Heading { objectName: "teamName"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.margin } size: 34 }
        Row {
            anchors.centerIn: parent
            spacing: Theme.margin * 2
            UITeamEmblemWidget { objectName: "uiTeamEmblemWidget"; width: 180; height: 180 }
            UIKitMakerWidget { objectName: "kitWidget"; width: 180; height: 180 }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            spacing: 8
            Rectangle { objectName: "stateContainers"; width: 12; height: 12; radius: 6; color: Theme.gold }
            Rectangle { objectName: "stateContainers"; width: 12; height: 12; radius: 6; color: Theme.gold }
        }
        Button { objectName: "leftButton"; anchors { left: parent.left; verticalCenter: parent.verticalCenter; margins: Theme.gap } width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "chevron_left" }
        Button { objectName: "rightButton"; anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap } width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "chevron_right" }
    }
}
