import QtQuick

// The blocks of a match's score as the score card and the top bar place them.
Widget {
    anchors.fill: parent

    NightSky {}

    Row {
        x: Theme.margin; y: Theme.barHeight + Theme.gap
        spacing: Theme.gap
        Repeater {
            model: 2
            Panel {
                width: 600; height: 520
                Column {
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: Theme.gap
                    UITeamScoreData { objectName: "scores"; width: parent.width }
                    UITeamEntry { objectName: "entries"; width: parent.width }
                }
            }
        }
    }
    UIMatchWinnerWidget { objectName: "winner"; x: Theme.margin; y: 600; width: 600 }
}
