import QtQuick
import QtQuick.Layouts

// The play-off bracket: the first two meet for a place in the final and the next two to stay in; the loser of the
// first meets the winner of the second for the other place.
GameScreen {
    id: screen

    NightSky {}

    ColumnLayout {
        anchors.fill: screen.content
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
                implicitHeight: 56

                component Banner: Row {
                    property alias textId: line.textId
                    property alias icon: glyph.name
                    property color tint: Theme.text

                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    visible: false
                    Icon { id: glyph; size: 28; color: tint; anchors.verticalCenter: parent.verticalCenter }
                    Heading { id: line; size: 24; anchors.verticalCenter: parent.verticalCenter
                              width: Math.min(implicitWidth, screen.content.width - 420) }
                }
                Banner { objectName: "playoffStateContainers"; icon: "block"; tint: Theme.quiet; textId: "KVO_Competitions_10" }
                Banner { objectName: "playoffStateContainers"; icon: "emoji_events"; tint: Theme.sky; textId: "KVO_Competitions_11" }
                Banner { objectName: "playoffStateContainers"; icon: "emoji_events"; tint: Theme.gold; textId: "KVO_Competitions_12" }
            }
            Button { objectName: "showRewardButton"; icon: "redeem"; textId: "KVO_Competitions_6" }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Before the league's last round the bracket has no clubs.
            Panel {
                objectName: "stateContainers"
                anchors.centerIn: parent
                width: Math.min(640, parent.width); height: 180

                ColumnLayout {
                    anchors { fill: parent; margins: Theme.margin }
                    Heading { textId: "KVO_Competitions_13"; size: 26; Layout.fillWidth: true }
                    Label { textId: "KVO_Competitions_14"; color: Theme.quiet; wrapMode: Text.WordWrap; Layout.fillWidth: true }
                }
            }
            Item {
                objectName: "stateContainers"
                anchors.fill: parent
                visible: false

                readonly property real cell: Math.min(360, (width - 2 * Theme.margin) / 3)

                UIPlayoffFixtureEntry {
                    id: q1
                    objectName: "qualifier1"; stageId: "KVO_Playoff_1"
                    width: parent.cell
                    anchors { left: parent.left; top: parent.top }
                }
                UIPlayoffFixtureEntry {
                    id: e1
                    objectName: "eliminator1"; stageId: "KVO_Playoff_2"
                    width: parent.cell
                    anchors { left: parent.left; bottom: parent.bottom }
                }
                UIPlayoffFixtureEntry {
                    id: q2
                    objectName: "qualifier2"; stageId: "KVO_Playoff_3"
                    width: parent.cell
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                }
                UIPlayoffFixtureEntry {
                    id: f
                    objectName: "final"; stageId: "KVO_Playoff_4"
                    width: parent.cell
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                }
                // The ways that the clubs go: the winners of the first qualifier and of the second into the final,
                // the loser of the first qualifier and the winner of the eliminator into the second.
                component Link: Rectangle { color: Theme.edge; radius: 1 }
                readonly property real junction: f.x - Theme.margin
                Link { x: q1.x + q1.width; y: q1.y + q1.height / 2 - 1; width: parent.junction - x; height: 2 }
                Link { x: q2.x + q2.width; y: q2.y + q2.height / 2 - 1; width: parent.junction - x; height: 2 }
                Link { x: parent.junction - 1; y: q1.y + q1.height / 2 - 1; width: 2; height: q2.y + q2.height / 2 - y + 1 }
                Link { x: parent.junction; y: f.y + f.height / 2 - 1; width: f.x - x; height: 2 }
                Link { x: e1.x + e1.width; y: e1.y + e1.height / 2 - 1; width: q2.x - x; height: 2 }
                Link { x: q2.x + q2.width / 2 - 1; y: q1.y + q1.height / 2; width: 2; height: q2.y - y }
            }
        }
    }
}
