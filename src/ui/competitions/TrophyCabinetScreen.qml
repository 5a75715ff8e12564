import QtQuick
import QtQuick.Layouts

// The cabinet: the chosen trophy large in the club's colours with how often it was won, and below it a trophy for
// each league tier to choose from.
GameScreen {
    id: screen

    NightSky {}

    ToggleGroup { id: tiers }

    ColumnLayout {
        anchors.fill: screen.content
        spacing: Theme.gap

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                anchors { fill: parent; margins: Theme.margin }
                spacing: Theme.margin

                Trophy {
                    objectName: "selectedTrophy"
                    Layout.preferredWidth: Math.min(parent.height, 300)
                    Layout.preferredHeight: Math.min(parent.height, 300)
                }
                ColumnLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    Heading { objectName: "selectedName"; size: 34; Layout.fillWidth: true }
                    RowLayout {
                        spacing: Theme.gap
                        UICompetitionsData { objectName: "competitionsData"; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
                        ColumnLayout {
                            spacing: 0
                            Figure { objectName: "winLabel"; size: 56; color: Theme.gold }
                            Label { textId: "KVO_Competitions_26"; size: 15; color: Theme.quiet }
                        }
                    }
                    Row {
                        objectName: "lockedContainers"
                        visible: false
                        spacing: 8
                        Icon { name: "lock"; size: 22; color: Theme.quiet }
                        Label { textId: "KVO_Competitions_27"; color: Theme.quiet }
                    }
                    Item {
                        objectName: "viewNowButtonContainer"
                        visible: false
                        implicitWidth: viewNow.implicitWidth
                        implicitHeight: viewNow.implicitHeight

                        Button { id: viewNow; objectName: "viewNowButton"; kind: "primary"; icon: "visibility"; textId: "KVO_Competitions_28" }
                    }
                }
            }
        }

        // One toggle a league tier, over its trophy.
        Row {
            objectName: "leagueTogglesContainer"
            spacing: 12
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: 6

                Item {
                    width: Math.min(180, (screen.content.width - 5 * 12) / 6)
                    height: 232

                    UITrophyEntry { objectName: "leagueTrophies"; anchors.fill: parent }
                    Toggle {
                        id: toggle

                        objectName: "leagueToggles"
                        tag: "tier" + index
                        anchors.fill: parent
                        group: tiers

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.corner
                            color: "transparent"
                            border.color: Theme.gold
                            border.width: 3
                            visible: toggle.isOn
                        }
                    }
                }
            }
        }
    }
}
