import QtQuick
import QtQuick.Layouts

// The league table: the club and its tier on the left with the ways to the fixtures, the play-offs and the prizes,
// and the whole table beside them.
GameScreen {
    id: screen

    NightSky {}

    RowLayout {
        anchors.fill: screen.content
        spacing: Theme.gap

        ColumnLayout {
            spacing: Theme.gap
            Layout.preferredWidth: Math.min(360, screen.content.width * 0.3)
            Layout.maximumWidth: 360
            Layout.fillHeight: true

            // The club, as narrow as the column: its badge, name, flag and manager.
            Widget {
                objectName: "teamData"

                property bool useTeamColor: false
                property bool usernameChangeColor: false
                property color playerColor: Theme.text
                property color opponentColor: Theme.text

                Layout.fillWidth: true
                implicitHeight: 112

                Panel { anchors.fill: parent }
                UITeamEmblemWidget {
                    id: emblem

                    objectName: "uiTeamEmblemWidget"
                    anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    width: 76; height: 76
                }
                Column {
                    anchors { left: emblem.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap
                              verticalCenter: parent.verticalCenter }
                    spacing: 6

                    Heading { objectName: "teamName"; width: parent.width; size: 22; elide: Text.ElideRight }
                    Row {
                        spacing: 8
                        Picture { objectName: "flag"; width: 28; height: 20; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "userNameLabel"; size: 15; color: Theme.quiet
                                width: Math.min(implicitWidth, emblem.parent.width - emblem.width - 90) }
                    }
                }
            }
            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: Theme.gap

                    UICompetitionsData { objectName: "competitionsData"; Layout.alignment: Qt.AlignHCenter }
                    Item { Layout.fillHeight: true }
                    ColumnLayout {
                        objectName: "toggleGroup"
                        spacing: 8
                        Layout.fillWidth: true

                        UIChangeScreenButton {
                            screenName: "LeagueFixturesScreen"
                            tag: "fixturesButton"
                            icon: "event"
                            textId: "KVO_Competitions_5"
                            Layout.fillWidth: true
                        }
                        UIChangeScreenButton {
                            screenName: "LeaguePlayoffScreen"
                            tag: "playoffsButton"
                            icon: "account_tree"
                            textId: "KVO_Competitions_4"
                            Layout.fillWidth: true
                        }
                    }
                    Button {
                        objectName: "showRewardButton"
                        icon: "redeem"
                        textId: "KVO_Competitions_6"
                        Layout.fillWidth: true
                    }
                }
            }
        }

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollView {
                anchors { fill: parent; margins: Theme.gap }

                UILeagueStandingsWidget { objectName: "leagueWidget"; width: parent ? parent.width : 0 }
            }
            Label {
                objectName: "emptyContainer"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                textId: "KVO_Competitions_15"
                color: Theme.quiet
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: false
            }
        }
    }
}
