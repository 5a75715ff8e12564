import QtQuick

// The league's widgets as home and the fixtures place them.
Widget {
    anchors.fill: parent

    Column {
        x: Theme.margin; y: Theme.barHeight + Theme.gap
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Row {
            spacing: Theme.margin

            UICompetitionsData { objectName: "badge" }
            UILeagueData { objectName: "tierCard"; width: 460 }
        }
        Repeater { model: 3; UIFixtureEntry { objectName: "rows"; width: parent.width } }
        Row {
            spacing: Theme.margin

            UICareerLeagueWidget { objectName: "season" }
            UIMatchPrepWidget { objectName: "preparation" }
            UIQuickMatchRewardWidget { objectName: "weeklyReward" }
        }
        Row {
            spacing: Theme.margin

            UICompetitionsRewardsEntry { objectName: "prize" }
            UIMatchPrepBonusWidget { objectName: "bonus" }
            UILeagueQualificationEntry { objectName: "qualification" }
        }
        Row {
            spacing: Theme.margin

            UIMatchHistoryEntry { objectName: "historyLine"; visible: false }
            UIWinLossEntry { objectName: "resultMark" }
        }
    }
}
