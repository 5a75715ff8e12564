import QtQuick
import QtQuick.Layouts

// The league table: the tier card and the games played above a row a team, with the two play-off groups set apart.
Widget {
    id: table

    implicitWidth: 760
    implicitHeight: header.height + body.height + 12

    ColumnLayout {
        id: header

        width: parent.width
        spacing: 8

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            UICompetitionsData { objectName: "competitionData" }
            UILeagueData { objectName: "leagueData"; Layout.fillWidth: true }
        }
        RowLayout {
            Layout.fillWidth: true

            Label { objectName: "gamesPlayedLabel"; size: 14; color: Theme.quiet; Layout.fillWidth: true }
            Item { objectName: "careerLeagueContainers"
                   implicitWidth: playoffKey.implicitWidth; implicitHeight: playoffKey.implicitHeight
                Label { id: playoffKey; textId: "KVO_C_Loc_9746"; size: 14; color: Theme.quiet } }
        }
        // The columns' names, over the rows' figures.
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: Theme.gap

            component Head: Label {
                property real share: 48
                size: 14
                color: Theme.quiet
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                Layout.preferredWidth: share
            }
            Item { Layout.preferredWidth: 40 + 8 + 16 }
            Item { Layout.fillWidth: true }
            Head { textId: "KVO_Home_90" }
            Head { textId: "KVO_Home_91" }
            Head { textId: "KVO_Home_92" }
            Head { textId: "KVO_Home_93" }
            Head { textId: "KVO_Home_94"; share: 72 }
            Item { Layout.preferredWidth: 5 * 22 }
            Head { textId: "KVO_Home_95" }
        }
    }
    // Markers that the tutorials and the screens that place the table look for.
    Item { objectName: "activeLeagueContainers" }
    Item { objectName: "inactiveLeagueContainers"; visible: false }
    Item { objectName: "unlocksContainer"; visible: false }
    Item { objectName: "leaguePromotionTutorialContainer" }
    Item { objectName: "leaguePlayoffTutorialContainer" }

    Item {
        id: body
        objectName: "tableBody"

        anchors { top: header.bottom; topMargin: 4 }
        width: parent.width
        height: 0

        Item {
            objectName: "teamEntriesList"
            anchors.fill: parent

            Template { UILeagueTeamEntry { width: body.width; matchHistoryCount: 5 } }
        }
        Item {
            objectName: "dividerList"
            anchors.fill: parent

            Template { Rectangle { width: body.width; height: 2; radius: 1; color: Theme.gold; opacity: 0.6 } }
        }
        Item {
            objectName: "blankTeamEntriesList"
            anchors.fill: parent

            Template { Item { width: body.width; height: 52 } }
        }
    }
}
