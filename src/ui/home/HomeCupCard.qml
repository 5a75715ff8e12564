import QtQuick
import QtQuick.Layouts

// The cup beside the league: a result to see, prizes to collect, a match today or the time to the next, and the way
// to the cup's own page.
Widget {
    id: card

    component State: ColumnLayout {
        spacing: 2
        visible: false
        Layout.fillWidth: true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Room for the round's name under the badge, which is wider than the badge.
            Item {
                Layout.preferredWidth: 84
                Layout.preferredHeight: 64
                Layout.alignment: Qt.AlignTop

                UICompetitionsData {
                    objectName: "competitionsData"
                    showsTierNumber: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 64
                    height: 64
                }
            }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                State {
                    objectName: "claimContainer"
                    Icon { name: "redeem"; color: Theme.gold }
                    Heading { textId: "KVO_F_Frontend_10001621"; size: 18; color: Theme.gold; wrapMode: Text.Wrap
                              Layout.fillWidth: true }
                }
                State {
                    objectName: "playNowContainer"
                    Label { textId: "KVO_Competitions_30"; color: Theme.quiet; elide: Text.ElideRight; Layout.fillWidth: true }
                    Heading { textId: "KVO_Home_54"; size: 24; color: Theme.good; Layout.fillWidth: true }
                }
                State {
                    objectName: "viewResultsContainer"
                    Icon { name: "sports_score"; color: Theme.sky }
                    Heading { textId: "KVO_Home_8"; size: 18; wrapMode: Text.Wrap; Layout.fillWidth: true }
                }
                State {
                    objectName: "upcomingContainer"
                    ColumnLayout {
                        objectName: "nextMatchContainer"
                        spacing: 2
                        Layout.fillWidth: true
                        RowLayout {
                            spacing: 8
                            Layout.fillWidth: true
                            Label { textId: "KVO_Competitions_30"; color: Theme.quiet; elide: Text.ElideRight
                                    Layout.fillWidth: true }
                            Label { objectName: "nextMatchDateLabel"; color: Theme.quiet }
                        }
                        Figure { objectName: "nextMatchTimerLabel"; size: 24; Layout.fillWidth: true }
                    }
                    Paragraph { objectName: "noCompetitionContainer"; textId: "KVO_Competitions_34"; color: Theme.quiet
                                visible: false; Layout.fillWidth: true }
                }
            }
        }
        Button {
            objectName: "tournamentsButton"
            icon: "emoji_events"
            textId: "KVO_Competitions_28"
            Layout.fillWidth: true
        }
    }

    // Beside the card's title, the club's league: the other competition that it plays in.
    HomeCardCorner {
        Widget {
            objectName: "leagueData"

            property bool colorTierLabel: false

            width: Math.min(league.implicitWidth, card.width * 0.7)
            height: 26

            RowLayout {
                id: league

                anchors.fill: parent
                spacing: 8

                Rectangle {
                    objectName: "tierBackingColors"
                    radius: 6
                    color: Theme.raised
                    Layout.preferredWidth: 26
                    Layout.preferredHeight: 26

                    Picture { objectName: "icon"; anchors { fill: parent; margins: 3 } }
                }
                Label { objectName: "nameLabel"; color: Theme.quiet; elide: Text.ElideRight; Layout.fillWidth: true }
            }
        }
    }
}
