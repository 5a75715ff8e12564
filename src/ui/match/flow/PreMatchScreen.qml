import QtQuick

// The two clubs side by side before a match: the fixture between their cards, the figures in the middle column and
// each club's latest fixtures under its own card, newest first, each with its result.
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
            id: content

            objectName: "contentContainers"
            anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom; topMargin: Theme.gap }
            // The middle column holds the figures; the clubs' columns take the rest.
            readonly property real middleWidth: Math.max(420, width * 0.34)
            readonly property real sideWidth: (width - middleWidth) / 2 - Theme.gap
            readonly property real belowCards: 148 + Theme.gap

            ClubCard { objectName: "homeTeamData"; anchors { left: parent.left; top: parent.top } width: content.sideWidth; showsKeyPlayers: quick.visible }
            ClubCard { objectName: "awayTeamData"; anchors { right: parent.right; top: parent.top } width: content.sideWidth; showsKeyPlayers: quick.visible; alignRight: true }

            // The daily match and any club of the league: kick-off, the fixture, the table's figures and the latest
            // results.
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
                            Rectangle { objectName: "playoffBacking"; width: 6; height: 22; radius: 3; anchors.verticalCenter: parent.verticalCenter }
                            Caption { objectName: "playoffStateLabel"; height: 28 }
                            Caption { objectName: "championshipContainers"; visible: false; value: "·"; height: 28 }
                            Caption { objectName: "openContainers"; visible: false; value: "·"; height: 28 }
                            Heading { objectName: "playoffProgressLabel"; size: 28; color: Theme.gold }
                        }
                        Icon { objectName: "leagueContainers"; name: "schedule"; size: 26; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
                        Figure { objectName: "startDate"; size: 28; color: Theme.gold }
                        Figure { objectName: "startTime"; size: 28 }
                    }
                }

                // The fixture card between the clubs: its round, and each club's place in the table beside "VS".
                Widget {
                    objectName: "fixtureEntry"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                    width: content.middleWidth; height: 148

                    Column {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                        spacing: 0
                        Caption { objectName: "roundLabel"; size: 18; anchors.horizontalCenter: parent.horizontalCenter }
                        Label { objectName: "roundOutOfLabel"; size: 14; color: Theme.quiet; anchors.horizontalCenter: parent.horizontalCenter }
                    }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
                        spacing: Theme.gap
                        Standing {}
                        Heading { value: "VS"; size: 44; anchors.verticalCenter: parent.verticalCenter }
                        Standing {}
                    }
                }

                Column {
                    id: figures

                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: content.belowCards }
                    width: content.middleWidth
                    spacing: 4
                    Repeater {
                        model: [["standing", "KVO_C_Loc_9737"], ["points", "KVO_C_Loc_9738"], ["wins", "KVO_C_Loc_9739"],
                                ["losses", "KVO_C_Loc_9740"], ["nrr", "KVO_C_Loc_9741"], ["wicketsTaken", "KVO_C_Loc_9742"]]
                        UICompareEntry { objectName: modelData[0]; textId: modelData[1]; width: figures.width; height: 30 }
                    }
                }

                // Both clubs' latest fixtures, each under its own card, newest first. A row keeps its place when
                // it is hidden, so that the result pips laid over the rows' left edges stay beside their fixtures.
                Slots { anchors.left: parent.left; rowName: "homePreviousFixtures" }
                Slots { anchors.right: parent.right; rowName: "awayPreviousFixtures"; alignRight: true }
                Widget {
                    objectName: "matchHistory"
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: content.belowCards; bottom: parent.bottom }

                    Pips { anchors.left: parent.left; pipName: "homeResult" }
                    Pips { anchors.right: parent.right; pipName: "awayResult" }
                }
            }
            // A quick match compares the fielding only, between the clubs' key players.
            Item {
                id: quick
                objectName: "modeContainers"
                anchors.fill: parent
                visible: false
                Heading { value: "VS"; size: 44; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 } }
            }

            // Under the figures in the middle column, or straight under the cards when there are none.
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                width: content.middleWidth
                y: content.belowCards + (daily.visible ? figures.height + Theme.gap : 0)
                spacing: 4
                UICompareEntry { objectName: "fieldingNormalplay"; textId: "KVO_C_Loc_9743"; width: parent.width; height: 30 }
                UICompareEntry { objectName: "fieldingPowerplay"; textId: "KVO_C_Loc_9744"; width: parent.width; height: 30 }
            }
        }
    }

    // One club's place in the table, on the colour of its place.
    component Standing: Rectangle {
        objectName: "standingsBacking"
        anchors.verticalCenter: parent.verticalCenter
        width: 56; height: 34; radius: 8
        color: Theme.raised
        visible: false
        Figure { objectName: "standingsLabel"; anchors.centerIn: parent; size: 20; color: Theme.night }
    }

    readonly property int rowHeight: 54

    // A club's column of earlier fixtures under its heading.
    component Slots: Column {
        property string rowName
        property bool alignRight

        anchors.top: parent.top
        anchors.topMargin: content.belowCards
        width: content.sideWidth
        spacing: 4
        Caption { textId: "KVO_C_Loc_9745"; size: 15; height: 22; width: parent.width
                  horizontalAlignment: alignRight ? Text.AlignRight : Text.AlignLeft }
        Repeater {
            model: 5
            Item {
                width: content.sideWidth; height: screen.rowHeight
                PreviousFixture { objectName: rowName; anchors.fill: parent }
            }
        }
    }

    // The result pips of a club's column, each at the left edge of its row.
    component Pips: Column {
        property string pipName

        anchors.top: parent.top
        width: content.sideWidth
        spacing: 4
        Item { width: 1; height: 22 }
        Repeater {
            model: 5
            Item {
                width: content.sideWidth; height: screen.rowHeight
                UIResultPip { objectName: pipName; anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } width: 30; height: 30 }
            }
        }
    }

    // A compact row of one earlier fixture of a club: the round and its date, the opponent, and the score with the
    // club's own first. The result's pip lies over the left edge.
    component PreviousFixture: Widget {
        visible: false

        Panel { anchors.fill: parent }
        Column {
            id: when

            anchors { left: parent.left; leftMargin: 50; verticalCenter: parent.verticalCenter }
            width: 76
            Caption { objectName: "roundLabel"; width: parent.width; size: 14; elide: Text.ElideRight
                      fontSizeMode: Text.HorizontalFit; minimumPixelSize: 11 }
            Label { objectName: "dateLabel"; width: parent.width; size: 14; color: Theme.quiet }
        }
        Widget {
            objectName: "m_AwayTeamData"

            property bool useTeamColor: false
            property bool usernameChangeColor: false
            property color playerColor: Theme.text
            property color opponentColor: Theme.text

            anchors { left: when.right; leftMargin: 6; right: parent.right; rightMargin: 10; top: parent.top; bottom: parent.bottom }

            UITeamEmblemWidget {
                id: emblem
                objectName: "uiTeamEmblemWidget"
                anchors.verticalCenter: parent.verticalCenter
                width: 36; height: 36
            }
            Heading { objectName: "teamName"; anchors { left: emblem.right; leftMargin: 8; right: parent.right; top: parent.top; topMargin: 5 }
                      height: 22; size: 17; elide: Text.ElideRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 14 }
        }
        Row {
            objectName: "resultContainer"
            anchors { left: when.right; leftMargin: 50; right: parent.right; rightMargin: 10; bottom: parent.bottom; bottomMargin: 6 }
            spacing: 6
            Figure { objectName: "resultsLabel"; size: 15 }
            Figure { size: 15; color: Theme.quiet; value: "·" }
            Figure { objectName: "resultsLabel"; size: 15 }
            Label { objectName: "resultStatementLabel"; size: 14; color: Theme.quiet; elide: Text.ElideRight; topPadding: 1
                    width: Math.max(0, parent.width - x) }
        }
    }

    // A club's card, made to fit the narrower column beside the figures.
    component ClubCard: Widget {
        id: card

        // Its three key players under the card, where the fixtures would stand.
        property bool showsKeyPlayers: false
        property bool alignRight: false
        property bool useTeamColor: false
        property bool usernameChangeColor: false
        property color playerColor: Theme.text
        property color opponentColor: Theme.text

        height: 148

        Panel { anchors.fill: parent }
        Fill {
            objectName: "teamColor"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
            width: 8
            radius: 4
        }
        Column {
            visible: card.showsKeyPlayers
            anchors { left: card.alignRight ? undefined : parent.left; right: card.alignRight ? parent.right : undefined; top: parent.bottom; topMargin: Theme.gap }
            spacing: 8
            Caption { textId: "KVO_Home_51"; size: 15; height: 22; width: card.width; horizontalAlignment: card.alignRight ? Text.AlignRight : Text.AlignLeft }
            Row {
                anchors { left: card.alignRight ? undefined : parent.left; right: card.alignRight ? parent.right : undefined }
                spacing: 12
                Repeater {
                    model: 3
                    UIPlayerData { objectName: "keyPlayers"; width: Math.min(150, (card.width - 24) / 3) }
                }
            }
        }
        UITeamEmblemWidget {
            id: crest
            objectName: "uiTeamEmblemWidget"
            anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 88; height: 88
        }
        Column {
            id: details

            anchors { left: crest.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap; top: parent.top; topMargin: Theme.gap }
            spacing: 4

            Heading { objectName: "teamName"; width: parent.width; size: 26; elide: Text.ElideRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 18 }
            Row {
                width: parent.width
                spacing: 8

                Picture { objectName: "flag"; width: 28; height: 21; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "userNameLabel"; width: parent.width - 36; color: Theme.quiet; elide: Text.ElideRight; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                spacing: 6
                topPadding: 6

                Repeater {
                    model: [["teamAverageOVR", "teamAverageOVRGradients", "KVO_C_Loc_7460"],
                            ["teamBattingOVR", "teamBattingOVRGradients", "KVO_C_Loc_7020"],
                            ["teamBowlingOVR", "teamBowlingOVRGradients", "KVO_C_Loc_7021"]]

                    Item {
                        width: Math.min(96, (details.width - 12) / 3); height: 50

                        Fill { objectName: modelData[1]; anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }
                        Figure { objectName: modelData[0]; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 1 } height: 30; size: 24; color: Theme.ink }
                        Label { textId: modelData[2]; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 } width: parent.width - 8; height: 18; size: 14; color: Theme.ink; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
                    }
                }
            }
        }
    }
}
