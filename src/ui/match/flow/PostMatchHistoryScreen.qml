import QtQuick

// A competition fixture's result: both clubs with the score between them, and a tab for each view of the match.
GameScreen {
    id: screen

    NightSky {}

    Item {
        anchors.fill: screen.content

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            spacing: Theme.margin
            UITeamData { objectName: "homeTeamData"; width: Math.min(460, (screen.content.width - 260) / 2) }
            Figure { objectName: "scoreText"; size: 44; width: 180; horizontalAlignment: Text.AlignHCenter; anchors.verticalCenter: parent.verticalCenter }
            UITeamData { objectName: "awayTeamData"; width: Math.min(460, (screen.content.width - 260) / 2) }
        }

        ToggleGroup { id: modes }
        Row {
            id: tabs
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 172 }
            Tab { objectName: "modeToggles"; group: modes; isOn: true; textId: "KVO_C_Loc_9706" }
            Tab { objectName: "modeToggles"; group: modes; textId: "KVO_C_Loc_9716" }
            Tab { objectName: "modeToggles"; group: modes; textId: "KVO_C_Loc_9747" }
        }
        // The overview names the competition of the fixture beside the player's own league.
        Panel {
            objectName: "modeContainers"
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }

            Row {
                anchors.centerIn: parent
                spacing: Theme.margin
                UICompetitionsData { objectName: "competitionsData"; anchors.verticalCenter: parent.verticalCenter }
                UILeagueData { objectName: "leagueData"; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        Repeater {
            model: 2
            Panel {
                objectName: "modeContainers"
                anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }
            }
        }
    }
}
