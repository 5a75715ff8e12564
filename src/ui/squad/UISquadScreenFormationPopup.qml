import QtQuick

// The formations that the squad can play, each with the eleven it would field.
Widget {
    implicitWidth: 600
    implicitHeight: 520

    Motion { objectName: "animator"; defaultState: "Intro"; durations: ({ Intro: 0.2, GenericPopupOutro: 0.12 }) }
    Panel { anchors.fill: parent }
    Heading { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap } textId: "KVO_C_Loc_7488"; size: 28 }

    ToggleGroup { id: formations }

    ScrollView {
        id: view

        anchors { fill: parent; topMargin: 72; margins: Theme.gap }

        Column {
            objectName: "formationGrid"
            width: view.width
            spacing: 8

            Template { UISquadScreenFormationEntry { width: view.width; group: formations } }
        }
    }
    Button { objectName: "closeButton"; anchors { right: parent.right; top: parent.top; margins: 4 } width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "close" }
}
