import QtQuick

// One fixture of the league: the round and date, the two clubs with their places in the table, and the score once it
// has been played, with the viewer's result marked by a word as well as a colour.
Widget {
    id: row

    implicitWidth: 980
    implicitHeight: 88

    Panel { anchors.fill: parent }
    Rectangle {
        objectName: "playerBackingContainer"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
        width: 6; radius: 3
        color: Theme.gold
        visible: false
    }

    Column {
        id: round

        anchors { left: parent.left; leftMargin: Theme.gap + 6; verticalCenter: parent.verticalCenter }
        width: 110
        spacing: 2

        Caption { objectName: "roundLabel"; width: parent.width; size: 15 }
        Label { objectName: "roundOutOfLabel"; width: parent.width; size: 14; color: Theme.quiet }
        Label { objectName: "dateLabel"; width: parent.width; size: 14; color: Theme.quiet }
    }

    Side {
        anchors { left: round.right; leftMargin: Theme.gap; right: middle.left; rightMargin: Theme.gap }
        cardName: "teamData"; unknownName: "unknownTeamData"; knownName: "disableUnkownHomeContainers"
        standingName: "standingsLabel"; backingName: "standingsBacking"
        mirrored: false
    }

    Item {
        id: middle

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 40
        width: 230; height: parent.height

        Item {
            objectName: "fixtureContainer"
            anchors.fill: parent

            Heading { anchors.centerIn: parent; size: 26; color: Theme.quiet; value: "v" }
            // The two squads side by side before the match.
            Button {
                objectName: "compareButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                icon: "compare_arrows"
                implicitHeight: Theme.touch
            }
        }
        Column {
            objectName: "resultContainer"
            anchors.centerIn: parent
            width: parent.width
            spacing: 2
            visible: false

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Figure { objectName: "resultsLabel"; size: 22 }
                Figure { size: 22; color: Theme.quiet; value: "·" }
                Figure { objectName: "resultsLabel"; size: 22 }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14

                Label { objectName: "oversLabel"; size: 14; color: Theme.quiet }
                Label { objectName: "oversLabel"; size: 14; color: Theme.quiet }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, middle.width)
                spacing: 5

                // The margin is what the row tells; the winner's name, which its side shows too, takes what is left.
                Label { objectName: "winnerLabel"; size: 14; color: Theme.text; elide: Text.ElideRight
                        width: Math.max(0, Math.min(implicitWidth, middle.width - statement.width - parent.spacing)) }
                Label { id: statement; objectName: "resultStatementLabel"; size: 14; color: Theme.quiet
                        elide: Text.ElideRight; width: Math.min(implicitWidth, middle.width * 0.75) }
            }
            Label { objectName: "rrLabel"; visible: false }
            Label { objectName: "rrLabel"; visible: false }
        }
    }

    Side {
        anchors { left: middle.right; leftMargin: Theme.gap; right: outcome.left; rightMargin: Theme.gap }
        cardName: "m_AwayTeamData"; unknownName: "unknownTeamData"; knownName: "disableUnkownAwayContainers"
        standingName: "standingsLabel"; backingName: "standingsBacking"
        mirrored: true
    }

    Item {
        id: outcome

        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 112; height: 30

        StateChip { objectName: "m_WinContainers"; width: parent.width; tint: Theme.good; icon: "check"; textId: "KVO_Dialog_1111" }
        StateChip { objectName: "m_DrawContainers"; width: parent.width; tint: Theme.quiet; icon: "drag_handle"; textId: "KVO_Dialog_1112" }
        StateChip { objectName: "m_LossContainers"; width: parent.width; tint: Theme.bad; icon: "close"; textId: "KVO_Dialog_1113" }
    }

    // One club of the fixture, with its place in the table; a club that is not yet known is a question mark.
    component Side: Item {
        property alias cardName: card.objectName
        property alias unknownName: unknown.objectName
        property alias knownName: known.objectName
        property alias standingName: standing.objectName
        property alias backingName: standingBacking.objectName
        property bool mirrored

        height: row.height

        Item {
            id: known

            anchors.fill: parent

            Widget {
                id: card

                property bool useTeamColor: false
                property bool usernameChangeColor: false
                property color playerColor: Theme.text
                property color opponentColor: Theme.text

                anchors.fill: parent

                UITeamEmblemWidget {
                    id: emblem

                    objectName: "uiTeamEmblemWidget"
                    x: mirrored ? parent.width - width : 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56; height: 56
                }
                Heading {
                    objectName: "teamName"
                    x: mirrored ? 50 : emblem.width + 10
                    width: parent.width - emblem.width - 10 - 50
                    anchors.verticalCenter: parent.verticalCenter
                    size: 20
                    horizontalAlignment: mirrored ? Text.AlignRight : Text.AlignLeft
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                id: standingBacking

                x: mirrored ? 0 : parent.width - width
                anchors.verticalCenter: parent.verticalCenter
                width: 44; height: 26; radius: 8
                visible: false
                color: Theme.raised

                Figure { id: standing; anchors.centerIn: parent; size: 15; visible: false }
            }
        }
        Heading { id: unknown; anchors.centerIn: parent; size: 26; color: Theme.quiet; value: "?"; visible: false }
    }
}
