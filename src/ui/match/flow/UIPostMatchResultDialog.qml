import QtQuick

// The review of a finished match: the result across the top, a tab for each part, and the coach's words.
DialogBox {
    id: dialog

    childIndex: 30
    hideBackgroundOnShow: true
    readonly property real presence: motion.at("Intro", 1) * (1 - motion.at("GenericPopupOutro", 0))

    Motion { id: motion; objectName: "animator"; defaultState: "Intro"; durations: ({ Intro: 0.2, GenericPopupOutro: 0.15 }) }
    Rectangle { anchors.fill: parent; color: Theme.night; opacity: dialog.presence; Blocker {} }
    NightSky { opacity: dialog.presence }

    Item {
        id: page
        anchors { fill: parent; margins: Theme.margin }
        opacity: dialog.presence

        // Won or lost, as a word and a colour.
        Row {
            id: banner
            height: 48
            spacing: 12
            Item {
                objectName: "resultWonContainer"
                width: won.implicitWidth; height: 48
                Row { id: won; spacing: 8
                      Icon { name: "emoji_events"; size: 40; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
                      Heading { textId: "KVO_C_Loc_9713"; size: 40; color: Theme.gold } }
            }
            Item {
                objectName: "resultLostContainer"
                width: lost.implicitWidth; height: 48
                Row { id: lost; spacing: 8
                      Icon { name: "sentiment_dissatisfied"; size: 40; color: Theme.bad; anchors.verticalCenter: parent.verticalCenter }
                      Heading { textId: "KVO_C_Loc_9714"; size: 40; color: Theme.text } }
            }
        }
        Button {
            objectName: "closeButton"
            tag: "resultContinue"
            anchors { right: parent.right; top: parent.top }
            width: 220
            kind: "primary"
            textId: "KVO_C_Loc_9715"
        }

        ToggleGroup { id: tabs }
        // Each tab is as wide as its label asks, in proportion, so a long label is set in the same type as the others.
        Row {
            id: tabRow
            readonly property real naturalWidth: {
                let total = 0
                for (let i = 0; i < tabRepeater.count; ++i)
                    total += tabRepeater.itemAt(i) ? tabRepeater.itemAt(i).implicitWidth : 0
                return total
            }
            anchors { left: parent.left; right: parent.right; top: banner.bottom; topMargin: Theme.gap }
            height: Theme.touch
            Repeater {
                id: tabRepeater
                model: ["KVO_C_Loc_9706", "KVO_C_Loc_9707", "KVO_C_Loc_9708", "KVO_C_Loc_9709", "KVO_C_Loc_9710",
                        "KVO_C_Loc_9711", "KVO_C_Loc_9712"]
                Tab { objectName: "toggles"; group: tabs; textId: modelData
                      width: tabRow.naturalWidth > 0 ? tabRow.width * implicitWidth / tabRow.naturalWidth : tabRow.width / 7
                      tag: ["resultOverview", "resultScorecard", "resultPlayerOfTheMatch", "resultRunrate", "resultWagonwheel",
                            "resultScoreworm", "resultBallbyball"][index] }
            }
        }

        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: parent.bottom; topMargin: Theme.gap }

            // Overview, with the coach's feedback under it.
            Item {
                objectName: "sections"
                anchors.fill: parent
                Widget {
                    id: overview
                    objectName: "overviewWidget"
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    height: 200 + Theme.gap + 84
                    Repeater {
                        model: 2
                        Panel {
                            x: index * (overview.width + Theme.gap) / 2
                            width: (overview.width - Theme.gap) / 2; height: 200
                            UITeamCompactName { objectName: "teamsData"; x: Theme.gap; y: Theme.gap; width: parent.width - 2 * Theme.gap; height: 40; size: 26 }
                            UITeamScoreData { objectName: "teamsScore"; x: Theme.gap; y: 64; width: parent.width - 2 * Theme.gap }
                        }
                    }
                    UIMatchWinnerWidget { objectName: "winnerWidget"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 84 }
                }
                Column {
                    id: feedback
                    anchors { left: parent.left; right: parent.right; top: overview.bottom; topMargin: Theme.gap }
                    spacing: 8
                    Repeater {
                        model: 3
                        Widget {
                            objectName: "m_FeedbackWidgets"
                            width: feedback.width; height: 48
                            Picture { objectName: "m_FeedbackBackgroundImage"; anchors.fill: parent; preserveAspect: false }
                            Picture { objectName: "m_FeedbackImage"; x: 10; width: 36; height: 36; anchors.verticalCenter: parent.verticalCenter }
                            Label { objectName: "m_FeedbackText"; anchors { left: parent.left; leftMargin: 58; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } size: 16 }
                        }
                    }
                }
            }
            Item {
                objectName: "sections"
                anchors.fill: parent
                Widget {
                    id: scorecard
                    objectName: "scorecardWidget"
                    anchors.fill: parent
                    Repeater {
                        model: 2
                        UIPostMatchResultScorecardTeam {
                            objectName: "teamsData"
                            x: index * (scorecard.width + Theme.gap) / 2
                            width: (scorecard.width - Theme.gap) / 2; height: scorecard.height
                        }
                    }
                }
            }
            Item {
                objectName: "sections"
                anchors.fill: parent
                Widget {
                    objectName: "potmWidget"
                    anchors.fill: parent
                    UIPlayerData { objectName: "playerWidget"; anchors { left: parent.left; top: parent.top } }
                    Panel {
                        anchors { left: parent.left; leftMargin: 300; right: parent.right; top: parent.top }
                        height: 200
                        UIPlayerStatsCard { objectName: "playerStats"; anchors { fill: parent; margins: Theme.gap } }
                    }
                }
            }
            Item {
                objectName: "sections"
                anchors.fill: parent
                Panel { anchors.fill: parent }
                UIOverChartWidget { objectName: "runrateWidget"; anchors { fill: parent; margins: Theme.gap } }
            }
            Item {
                objectName: "sections"
                anchors.fill: parent
                Panel { anchors.fill: parent }
                UIWagonWheelWidget { objectName: "wagonwheelWidget"; anchors { fill: parent; margins: Theme.gap } }
            }
            Item {
                objectName: "sections"
                anchors.fill: parent
                Panel { anchors.fill: parent }
                UIOverChartWidget { objectName: "scorewormWidget"; cumulative: true; anchors { fill: parent; margins: Theme.gap } }
            }
            Item {
                objectName: "sections"
                anchors.fill: parent
                Panel { anchors.fill: parent }
                UIBallByBallWidget { objectName: "ballbyballWidget"; anchors { fill: parent; margins: Theme.gap } }
            }
        }
    }
}
