import QtQuick
import QtQuick.Layouts

// A leaderboard's full table: the board's tabs, its clubs best first, and the club's own place beneath.
GameScreen {
    id: screen

    NightSky {}

    Panel { anchors.fill: screen.content }

    ColumnLayout {
        anchors { fill: screen.content; margins: Theme.gap }
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Heading { textId: "KVO_Road_1"; size: 30; Layout.preferredWidth: implicitWidth; Layout.maximumWidth: 260 }
            ToggleGroup { id: kinds }
            Repeater {
                model: ["KVO_Road_2", "KVO_Road_3", "KVO_Road_4", "KVO_Road_5"]
                Tab { objectName: "toggles"; tag: "board" + index; group: kinds; textId: modelData; Layout.fillWidth: true }
            }
        }

        // What the board counts.
        Item {
            Layout.fillWidth: true
            implicitHeight: 24
            Repeater {
                model: ["KVO_Road_9", "KVO_Road_10", "KVO_Road_11", "KVO_Road_12"]
                Label { objectName: "leaderBoardEntries"; anchors.fill: parent; textId: modelData; size: 14
                        color: Theme.quiet; visible: false }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollView {
                id: view

                objectName: "tableScroll"
                anchors.fill: parent

                Column {
                    id: table

                    objectName: "leaderboardEntryGrid"
                    width: view.width
                    spacing: 6
                    Template { UILeaderBoardRow { width: table.width } }
                }
            }
            Label {
                objectName: "emptyBoard"
                anchors.centerIn: parent
                textId: "KVO_Road_13"
                color: Theme.quiet
                visible: false
            }
        }

        Caption { textId: "KVO_Road_14"; size: 15; Layout.fillWidth: true; visible: own.visible }
        UILeaderBoardRow { id: own; objectName: "playerEntries"; Layout.fillWidth: true; visible: false }
    }
}
