import QtQuick
import QtQuick.Layouts

// One match of the bracket: its stage and day, then each club on a line with its score, and the margin once played.
Widget {
    id: entry

    property string stageId

    implicitWidth: 340
    implicitHeight: 176

    Panel { anchors.fill: parent }

    ColumnLayout {
        anchors { fill: parent; margins: 12 }
        spacing: 6

        RowLayout {
            Layout.fillWidth: true

            Caption { textId: entry.stageId; size: 16; color: Theme.gold; Layout.fillWidth: true }
            Label { objectName: "startDate"; size: 14; color: Theme.quiet }
        }
        Side {
            cardName: "homeTeam"; statesName: "homeTeamStates"; scoreName: "resultsLabel"
            winName: "homeWinContainers"; lossName: "homeLossContainers"
            Layout.fillWidth: true
        }
        Side {
            cardName: "awayTeam"; statesName: "awayTeamStates"; scoreName: "resultsLabel"
            winName: "awayWinContainers"; lossName: "awayLossContainers"
            Layout.fillWidth: true
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "matchStates"
                anchors.fill: parent
                textId: "KVO_Competitions_8"
                size: 14
                color: Theme.quiet
            }
            RowLayout {
                objectName: "matchStates"
                anchors.fill: parent
                visible: false
                spacing: 8

                Label { objectName: "resultStatementLabel"; size: 14; Layout.fillWidth: true }
                Label { objectName: "rrLabel"; size: 14; color: Theme.quiet }
                Label { size: 14; color: Theme.quiet; value: "·" }
                Label { objectName: "rrLabel"; size: 14; color: Theme.quiet }
            }
        }
    }

    // A club of the match, or a place still to be decided, with its score and result once played.
    component Side: Item {
        property alias cardName: card.objectName
        property alias statesName: unknown.objectName
        property alias scoreName: score.objectName
        property alias winName: win.objectName
        property alias lossName: loss.objectName

        implicitHeight: 40

        Label {
            id: unknown

            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            textId: "KVO_Competitions_9"
            size: 15
            color: Theme.quiet
        }
        Item { objectName: unknown.objectName; visible: false }
        Item { objectName: unknown.objectName; visible: false }
        Widget {
            id: card

            property bool useTeamColor: false
            property bool usernameChangeColor: false
            property color playerColor: Theme.gold
            property color opponentColor: Theme.text

            anchors { left: parent.left; right: result.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            height: parent.height
            visible: false

            UITeamEmblemWidget {
                id: emblem

                objectName: "uiTeamEmblemWidget"
                anchors.verticalCenter: parent.verticalCenter
                width: 36; height: 36
            }
            Heading {
                objectName: "teamName"
                anchors { left: emblem.right; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }
                size: 17
                elide: Text.ElideRight
            }
        }
        Row {
            id: result

            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 8

            Figure { id: score; size: 17; anchors.verticalCenter: parent.verticalCenter }
            Item {
                // Wide enough for the longer of the two words, so that both sides' scores stand in line.
                width: Math.max(60, win.fittedWidth, loss.fittedWidth); height: 22
                anchors.verticalCenter: parent.verticalCenter

                StateChip { id: win; width: parent.width; tint: Theme.good; icon: "check"; textId: "KVO_Dialog_1111" }
                StateChip { id: loss; width: parent.width; tint: Theme.bad; icon: "close"; textId: "KVO_Dialog_1113" }
            }
        }
    }
}
