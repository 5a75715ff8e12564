import QtQuick
import QtQuick.Layouts

// The player's league matches, round by round, with the tier above them and the ways to the table and the prizes.
GameScreen {
    id: screen

    NightSky {}

    ColumnLayout {
        anchors.fill: screen.content
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            UILeagueData { objectName: "leagueData"; Layout.fillWidth: true; Layout.preferredHeight: 96 }
            Button { objectName: "viewLeagueButton"; icon: "leaderboard"; textId: "KVO_Competitions_3" }
            Button { objectName: "showRewardButton"; icon: "redeem"; textId: "KVO_Competitions_6" }
            Button { objectName: "menuButton"; icon: "info" }
        }

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollView {
                id: list

                anchors { fill: parent; margins: Theme.gap }

                Column {
                    objectName: "fixturesGrid"
                    width: list.width
                    spacing: 8

                    Template { UIFixtureEntry { width: list.width } }
                }
            }
            Label {
                objectName: "emptyContainer"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                textId: "KVO_Competitions_7"
                color: Theme.quiet
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: false
            }
        }
    }
}
