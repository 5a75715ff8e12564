import QtQuick

// The club's best players, one statistic a column, side by side.
GameScreen {
    id: screen

    // Statistics by their names, and the help of each by the number of its statistic.
    property var rankingsToShow: ["Runs", "Wickets", "Sixes", "Fours", "StrikeRate", "BowlingEconomy", "MatchesPlayed"]
    property var rankingInfoTextLocIDs: ["KVO_Squad_20", "KVO_Squad_21", "KVO_Squad_22", "KVO_Squad_23", "KVO_Squad_24",
                                         "KVO_Squad_25", "KVO_Squad_26", "KVO_Squad_27", "KVO_Squad_28", "KVO_Squad_29"]
    property int entriesToShow: 4

    NightSky {}

    Heading { anchors { left: screen.content.left; top: screen.content.top } height: 40; size: 34; textId: "KVO_Squad_5" }

    ScrollView {
        id: view

        anchors { left: screen.content.left; right: screen.content.right; top: screen.content.top; topMargin: 52; bottom: screen.content.bottom }
        horizontal: true

        Row {
            objectName: "m_StatList"
            height: view.height
            spacing: Theme.gap

            Template { UIStatRankingWidget { height: view.height } }
        }
    }
}
