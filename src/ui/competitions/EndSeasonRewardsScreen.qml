import QtQuick
import QtQuick.Layouts

// The season is over: its result and the prizes that it pays.
GameScreen {
    id: screen

    NightSky {}

    ColumnLayout {
        anchors.fill: screen.content
        spacing: Theme.gap

        Heading { textId: "KVO_Competitions_22"; size: 34; Layout.fillWidth: true }
        UIEndSeasonRewardsLeagueResultsWidget {
            objectName: "leagueResultsWidget"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
