import QtQuick
import QtQuick.Layouts

// The league card: one block for each state of the club's league day.
Widget {
    id: card

    component StateBlock: Item {
        objectName: "stateContainers"
        anchors.fill: parent
        visible: false
    }
    // Where another widget goes: a club's card or a score.
    component Slot: Item { Layout.fillWidth: true; Layout.fillHeight: true }

    Panel { anchors.fill: parent }

    Fill {
        objectName: "legueBackingForMatchStates"
        anchors { fill: parent; margins: 1 }
        radius: Theme.corner
        color: "transparent"
        border.color: Qt.alpha(Theme.gold, 0.25)
    }

    Item {
        anchors { fill: parent; margins: Theme.margin; topMargin: 18 }

        RowLayout {
            id: header

            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 24
            spacing: 10

            Caption { objectName: "playoffNotActiveContainer"; textId: "KVO_Home_1"; Layout.fillWidth: true }
            Row {
                objectName: "playoffActiveContainer"
                visible: false
                spacing: 10
                Layout.fillWidth: true

                Rectangle { objectName: "playoffBacking"; width: 6; height: 22; radius: 3; color: Theme.gold }
                Caption { objectName: "playoffType" }
                Caption { objectName: "championshipContainers"; visible: false; value: "·" }
                Caption { objectName: "openContainers"; visible: false; value: "·" }
                Caption { objectName: "playoffFixture"; color: Theme.text }
            }
        }

        Item {
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: Theme.gap }

            StateBlock {
                ColumnLayout {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, 520)
                    spacing: 12

                    // The trophy stands beside the heading, so that a text of two lines still leaves room for the
                    // button in a short card.
                    Row {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 12
                        Icon { name: "emoji_events"; size: 40; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
                        Heading { textId: "KVO_Home_2"; size: 32; anchors.verticalCenter: parent.verticalCenter }
                    }
                    Paragraph { textId: "KVO_Home_3"; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter
                                Layout.fillWidth: true }
                    Button { objectName: "leagueStartButton"; tag: "joinLeague"; kind: "primary"; textId: "KVO_Home_4"
                             Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 260 }
                }
            }

            StateBlock {
                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.gap

                    Item { objectName: "currentFixture" }
                    HomeFixtureTeam { objectName: "fixtureTeams"; Layout.fillWidth: true; Layout.fillHeight: true
                                      Layout.preferredWidth: 1 }
                    ColumnLayout {
                        // Its texts fill it, which alone would make it take the clubs' room as well.
                        Layout.fillWidth: false
                        Layout.preferredWidth: 240
                        Layout.fillHeight: true
                        spacing: 6

                        Item { Layout.fillHeight: true }
                        Label { objectName: "dailyMatchStartDate"; color: Theme.quiet; size: 18
                                horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
                        Figure { objectName: "dailyMatchStartTimes"; size: 64; horizontalAlignment: Text.AlignHCenter
                                 Layout.fillWidth: true }
                        Item { Layout.fillHeight: true }
                        HomeMatchPreferences { objectName: "preferencesWidget"; Layout.alignment: Qt.AlignHCenter; opensBelow: true }
                    }
                    HomeFixtureTeam { objectName: "fixtureTeams"; Layout.fillWidth: true; Layout.fillHeight: true
                                      Layout.preferredWidth: 1 }
                }
            }

            StateBlock {
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 10

                    RowLayout {
                        spacing: Theme.gap
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.preferredWidth: 1
                            spacing: 0
                            HomeFixtureTeam { objectName: "fixtureTeams"; showsRating: false; Layout.fillWidth: true
                                              Layout.fillHeight: true }
                            HomeFixtureScore { objectName: "results"; Layout.fillWidth: true }
                        }
                        Column {
                            Layout.preferredWidth: 120
                            spacing: 6
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 72; height: 30; radius: 15; color: Theme.bad
                                Heading { anchors.centerIn: parent; textId: "KVO_Home_5"; size: 16 }
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.preferredWidth: 1
                            spacing: 0
                            HomeFixtureTeam { objectName: "fixtureTeams"; showsRating: false; Layout.fillWidth: true
                                              Layout.fillHeight: true }
                            HomeFixtureScore { objectName: "results"; Layout.fillWidth: true }
                        }
                    }
                    Item {
                        objectName: "secondInnings"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 28

                        Figure { objectName: "ballsRemainingLabel"; anchors.fill: parent; size: 20
                                 horizontalAlignment: Text.AlignHCenter }
                    }
                    // In a wide card the button stands beside the line, which leaves the clubs room for their badges.
                    GridLayout {
                        id: liveFoot
                        readonly property bool wide: width >= 600
                        columns: wide ? 2 : 1
                        columnSpacing: Theme.gap
                        rowSpacing: 10
                        Layout.fillWidth: true

                        Paragraph { objectName: "commentaryLabel"; color: Theme.quiet; maximumLineCount: 2
                                    horizontalAlignment: liveFoot.wide ? Text.AlignLeft : Text.AlignHCenter
                                    Layout.fillWidth: true }
                        Button { objectName: "playButton"; kind: "primary"; icon: "play_arrow"; textId: "KVO_Home_6"
                                 Layout.alignment: Qt.AlignCenter; Layout.preferredWidth: 240 }
                    }
                }
            }

            StateBlock {
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 10

                    RowLayout {
                        spacing: Theme.gap
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.preferredWidth: 1
                            spacing: 0
                            HomeFixtureTeam { objectName: "fixtureTeams"; showsRating: false; Layout.fillWidth: true
                                              Layout.fillHeight: true }
                            HomeFixtureScore { objectName: "finishedResults"; Layout.fillWidth: true }
                        }
                        Heading { textId: "KVO_Home_7"; size: 20; color: Theme.quiet }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.preferredWidth: 1
                            spacing: 0
                            HomeFixtureTeam { objectName: "fixtureTeams"; showsRating: false; Layout.fillWidth: true
                                              Layout.fillHeight: true }
                            HomeFixtureScore { objectName: "finishedResults"; Layout.fillWidth: true }
                        }
                    }
                    GridLayout {
                        readonly property bool wide: width >= 600
                        columns: wide ? 2 : 1
                        columnSpacing: Theme.gap
                        rowSpacing: 10
                        Layout.fillWidth: true

                        HomeMatchWinner { objectName: "finishedScore"; Layout.fillWidth: true }
                        Button { objectName: "viewResultButton"; kind: "primary"; textId: "KVO_Home_8"
                                 Layout.alignment: Qt.AlignCenter; Layout.preferredWidth: 240 }
                    }
                }
            }

            StateBlock {
                ColumnLayout {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, 520)
                    spacing: Theme.gap

                    Icon { name: "flag"; size: 56; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
                    Heading { textId: "KVO_Home_9"; size: 32; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
                    Button { objectName: "leagueEndButton"; kind: "primary"; textId: "KVO_Home_10"
                             Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 260 }
                }
            }

            StateBlock {
                ColumnLayout {
                    anchors.centerIn: parent
                    spacing: 6

                    Label { textId: "KVO_Home_11"; color: Theme.quiet; size: 18; Layout.alignment: Qt.AlignHCenter }
                    Figure { objectName: "endOfSeasonTimeLabel"; size: 56; Layout.alignment: Qt.AlignHCenter }
                }
            }
        }
    }
}
