import QtQuick

// One side's scorecard: its innings, its batters, and the other side's bowlers.
Widget {
    id: block

    Panel { anchors.fill: parent }
    ScrollView {
        anchors { fill: parent; margins: Theme.gap }

        Column {
            width: parent ? parent.width : 0
            spacing: 6

            UITeamCompactName { objectName: "teamData"; width: parent.width; height: 30 }
            UITeamEntry { objectName: "teamEntry"; width: parent.width }
            Caption { textId: "KVO_C_Loc_9716"; height: 24 }
            Column {
                objectName: "battersGrid"
                width: parent.width
                spacing: 4
                Template { objectName: "batterPrefab"; UIPlayerStatsBatterRow { width: parent ? parent.width : 560 } }
            }
            Caption { textId: "KVO_C_Loc_9717"; height: 24 }
            Column {
                objectName: "bowlersGrid"
                width: parent.width
                spacing: 4
                Template { objectName: "bowlerPrefab"; UIPlayerStatsBowlerRow { width: parent ? parent.width : 560 } }
            }
        }
    }
}
