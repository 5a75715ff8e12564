import QtQuick

// What restores a tired player's fitness.
GameScreen {
    id: screen

    NightSky {}

    Heading { id: title; anchors { left: screen.content.left; top: screen.content.top } height: 40; size: 34; textId: "KVO_Fitness_8" }
    Panel {
        anchors { left: screen.content.left; right: screen.content.right; top: title.bottom; topMargin: 12 }
        height: 96

        Paragraph {
            anchors { fill: parent; margins: Theme.margin }
            textId: "KVO_Store_30"
            color: Theme.quiet
            verticalAlignment: Text.AlignVCenter
        }
    }
}
