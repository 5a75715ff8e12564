import QtQuick

// The two clubs side by side before a match, with their figures between them.
GameScreen {
    id: screen

    NightSky {}

    Item {
        anchors.fill: screen.content

        Heading { id: title; textId: "KVO_C_Loc_9735"; size: 34; height: 44 }

        Column {
            objectName: "emptyContainers"
            anchors.centerIn: parent
            spacing: Theme.gap
            Icon { name: "event_busy"; size: 64; color: Theme.quiet; anchors.horizontalCenter: parent.horizontalCenter }
            Label { textId: "KVO_C_Loc_9736"; size: 20; color: Theme.quiet }
        }

        Item {
            objectName: "contentContainers"
            anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom; topMargin: Theme.gap }
            readonly property real cardWidth: Math.min(460, (width - Theme.gap) / 2)

            UITeamData { objectName: "homeTeamData"; anchors { left: parent.left; top: parent.top } width: parent.cardWidth }
            UITeamData { objectName: "awayTeamData"; anchors { right: parent.right; top: parent.top } width: parent.cardWidth }

            // The daily match and any club of the league: kick-off, the table's figures and the latest results.
            Heading { value: "VS"; size: 44; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 } }

            Item {
                id: daily
                objectName: "modeContainers"
                anchors.fill: parent

                // Kick-off stands at the right of the title.
                Item {
                    anchors { right: parent.right; bottom: parent.top; bottomMargin: Theme.gap }
                    width: 700; height: 44
                    // The play-off stage stands before the kick-off, which both a league round and a play-off show.
                    Row {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        spacing: 10
                        Row {
                            objectName: "playoffContainers"
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10
                            Caption { textId: "KVO_C_Loc_9746"; height: 28 }
                            Heading { objectName: "playoffProgressLabel"; size: 28; color: Theme.gold }
                        }
                        Icon { objectName: "leagueContainers"; name: "schedule"; size: 26; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
                        Figure { objectName: "startDate"; size: 28; color: Theme.gold }
                        Figure { objectName: "startTime"; size: 28 }
                    }
                }
                Column {
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 160 }
                    spacing: 4
                    Repeater {
                        model: [["standing", "KVO_C_Loc_9737"], ["points", "KVO_C_Loc_9738"], ["wins", "KVO_C_Loc_9739"],
                                ["losses", "KVO_C_Loc_9740"], ["nrr", "KVO_C_Loc_9741"], ["wicketsTaken", "KVO_C_Loc_9742"]]
                        UICompareEntry { objectName: modelData[0]; textId: modelData[1]; width: parent.width; height: 30 }
                    }
                    Widget {
                        objectName: "matchHistory"
                        width: parent.width; height: 40
                        Row { anchors { left: parent.left; verticalCenter: parent.verticalCenter } spacing: 6
                              Repeater { model: 5; UIResultPip { objectName: "homeResult"; width: 30; height: 30 } } }
                        Label { textId: "KVO_C_Loc_9745"; anchors.centerIn: parent; size: 15; color: Theme.quiet }
                        Row { anchors { right: parent.right; verticalCenter: parent.verticalCenter } spacing: 6
                              Repeater { model: 5; UIResultPip { objectName: "awayResult"; width: 30; height: 30 } } }
                    }
                }
            }
            // A quick match compares the fielding only.
            Item { objectName: "modeContainers"; visible: false }

            // Under the daily figures, or straight under the cards when there are none.
            Column {
                anchors { left: parent.left; right: parent.right }
                y: daily.visible ? parent.height - height : 164
                spacing: 4
                UICompareEntry { objectName: "fieldingNormalplay"; textId: "KVO_C_Loc_9743"; width: parent.width; height: 30 }
                UICompareEntry { objectName: "fieldingPowerplay"; textId: "KVO_C_Loc_9744"; width: parent.width; height: 30 }
            }
        }
    }
}
