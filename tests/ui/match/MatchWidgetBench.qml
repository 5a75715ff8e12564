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

    // A player's figures as the bowling list and the batting list lay them out.
    Widget {
        objectName: "playerStats"
        x: 660; y: 600; width: 600; height: 100
        Column {
            Row {
                spacing: 8
                Label { objectName: "strikeRateLabels"; size: 14 }
                Label { objectName: "econ"; size: 14 }
                Repeater { model: 6; Label { objectName: "runsPerAmount"; size: 14 } }
            }
            Row {
                spacing: 8
                Repeater {
                    model: 4
                    Item { objectName: "bowledContainers"; width: 50; height: 24
                           Label { objectName: "overBowledResults"; size: 14 } }
                }
            }
        }
    }
}
