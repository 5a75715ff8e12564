import QtQuick
import QtQuick.Layouts

// The squad, one position at a time: the tabs with each position's rating, that position's starters and its reserves
// in pages on the left, the club and what changes the eleven on the right.
GameScreen {
    id: screen

    property int entriesPerPage: 12
    readonly property real sideWidth: Math.min(400, Math.max(330, screen.content.width * 0.3))
    readonly property real cardWidth: 116

    NightSky {}

    Group {
        objectName: "mainCanvasGroup"
        anchors.fill: screen.content

        ToggleGroup { id: positions }

        RowLayout {
            id: tabs

            anchors { left: parent.left; top: parent.top }
            width: parent.width - screen.sideWidth - Theme.gap
            height: 56
            spacing: 8

            // In the order of the positions: wicket-keeper, batter, bowler, all-rounder.
            Repeater {
                model: [["KVO_C_Loc_7010", "keeperTab"], ["KVO_C_Loc_7011", "batterTab"], ["KVO_C_Loc_7012", "bowlerTab"],
                        ["KVO_C_Loc_7013", "allRounderTab"]]

                Tab {
                    objectName: "positionToggles"
                    tag: modelData[1]
                    group: positions
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true

                    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: parent.isOn ? Theme.raised : "transparent"; z: -1 }
                    RowLayout {
                        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                        spacing: 8

                        Heading { textId: modelData[0]; size: 18; color: parent.parent.contentColor; elide: Text.ElideRight
                                  fontSizeMode: Text.HorizontalFit; minimumPixelSize: 13; Layout.fillWidth: true }
                        Rectangle {
                            implicitWidth: rating.implicitWidth + 14; implicitHeight: 30
                            radius: 8
                            color: Theme.sunken
                            Figure { id: rating; objectName: "positionRatings"; anchors.centerIn: parent; size: 18 }
                        }
                    }
                }
            }
            // One gap from the tabs, as on every screen, where the tabs stand closer to each other.
            HelpButton { dialogBoxName: "UISquadScreenHelpDialogBox"; Layout.alignment: Qt.AlignVCenter; Layout.leftMargin: Theme.gap - tabs.spacing }
        }

        Panel {
            id: cards

            anchors { left: parent.left; top: tabs.bottom; topMargin: 8; bottom: parent.bottom }
            width: tabs.width

            ScrollView {
                id: view

                objectName: "cardView"
                anchors { fill: parent; margins: Theme.gap }

                Column {
                    width: view.width
                    spacing: 10

                    Item {
                        width: parent.width; height: 28

                        Repeater {
                            model: [[0, "KVO_C_Loc_7484"], [1, "KVO_C_Loc_7481"], [2, "KVO_C_Loc_7483"], [3, "KVO_C_Loc_7482"]]
                            Caption { objectName: "positionContainers"; property int position: modelData[0]; textId: modelData[1]; visible: false }
                        }
                        Label { anchors.right: parent.right; textId: "KVO_Squad_1"; color: Theme.quiet; size: 14 }
                    }
                    Row {
                        spacing: Theme.gap
                        anchors.horizontalCenter: parent.horizontalCenter
                        Repeater { model: 5; UISquadCricketerWidget { objectName: "starters"; asynchronousArt: true; width: screen.cardWidth; height: screen.cardWidth * 1.4 } }
                    }

                    Rectangle { width: parent.width; height: 1; color: Theme.edge }

                    Item {
                        width: parent.width; height: Theme.touch

                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Caption { textId: "KVO_Squad_2"; anchors.verticalCenter: parent.verticalCenter }
                            Rectangle {
                                implicitWidth: count.implicitWidth + 14; implicitHeight: 26; radius: 8; color: Theme.sunken
                                anchors.verticalCenter: parent.verticalCenter
                                Figure { id: count; objectName: "reserveSize"; anchors.centerIn: parent; size: 16 }
                            }
                        }
                        Row {
                            objectName: "m_PageObject"
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            spacing: 4

                            Button { objectName: "m_LeftButton"; width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "chevron_left" }
                            Figure { objectName: "m_PageNumberText"; size: 18; width: 64; horizontalAlignment: Text.AlignHCenter; anchors.verticalCenter: parent.verticalCenter }
                            Button { objectName: "m_RightButton"; width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "chevron_right" }
                        }
                    }

                    Flow {
                        objectName: "reservePlayerList"
                        width: parent.width
                        spacing: Theme.gap

                        Template { UISquadCricketerWidget { tag: "reserveCard"; asynchronousArt: true; width: screen.cardWidth; height: screen.cardWidth * 1.4 } }
                    }
                    Paragraph {
                        objectName: "reserveEmpty"
                        width: parent.width
                        textId: "KVO_Squad_3"
                        color: Theme.quiet
                        horizontalAlignment: Text.AlignHCenter
                        topPadding: Theme.gap
                    }
                    Item { width: 1; height: 4 }
                }
            }
        }

        // Close enough that on a 16:9 window a new club's side, with the word under the rankings, fits above the bar.
        ColumnLayout {
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: screen.sideWidth
            spacing: 8

            // The club, narrower than its usual card: the badge and name over the three ratings.
            Widget {
                objectName: "teamData"
                property bool useTeamColor: false
                property bool usernameChangeColor: false
                property color playerColor: Theme.text
                property color opponentColor: Theme.text
                Layout.fillWidth: true
                Layout.preferredHeight: 216

                Panel { anchors.fill: parent }
                UICareerLeagueWidget {
                    objectName: "careerLeagueWidget"
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.gap + 56 + 8; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    height: 64
                }
                UITeamEmblemWidget { objectName: "uiTeamEmblemWidget"; x: Theme.gap; y: Theme.gap; width: 56; height: 56 }
                Column {
                    anchors { left: parent.left; leftMargin: Theme.gap + 56 + 12; right: parent.right; rightMargin: Theme.gap; top: parent.top; topMargin: Theme.gap }
                    spacing: 2
                    Heading { objectName: "teamName"; width: parent.width; size: 24; elide: Text.ElideRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16 }
                    Label { objectName: "userNameLabel"; width: parent.width; color: Theme.quiet; elide: Text.ElideRight }
                }
                Row {
                    id: ratings
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                    spacing: 8

                    Repeater {
                        model: [["teamAverageOVR", "teamAverageOVRGradients", "KVO_C_Loc_7460"],
                                ["teamBattingOVR", "teamBattingOVRGradients", "KVO_C_Loc_7020"],
                                ["teamBowlingOVR", "teamBowlingOVRGradients", "KVO_C_Loc_7021"]]

                        Item {
                            width: (ratings.width - 16) / 3; height: 50

                            Fill { objectName: modelData[1]; anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }
                            Figure { objectName: modelData[0]; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 1 } height: 30; size: 24; color: Theme.ink }
                            Label { textId: modelData[2]; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 } width: parent.width - 8; height: 18; size: 14; color: Theme.ink; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
                        }
                    }
                }
            }

            Panel {
                Layout.fillWidth: true
                Layout.preferredHeight: 96

                RowLayout {
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: Theme.gap

                    ColumnLayout {
                        spacing: 2
                        Layout.fillWidth: true
                        Caption { textId: "KVO_C_Loc_7488"; size: 16; Layout.fillWidth: true; elide: Text.ElideRight }
                        RowLayout {
                            spacing: 8
                            Layout.fillWidth: true
                            Repeater {
                                model: [["batterCount", "KVO_C_Loc_7011"], ["bowlerCount", "KVO_C_Loc_7012"], ["allrounderCount", "KVO_C_Loc_7013"]]
                                Column {
                                    // The three share the row, so that the edit button beside them stays on the panel.
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 96
                                    Layout.minimumWidth: 0
                                    Figure { objectName: modelData[0]; size: 24 }
                                    Label { textId: modelData[1]; size: 14; color: Theme.quiet; width: parent.width; elide: Text.ElideRight }
                                }
                            }
                        }
                    }
                    Button { objectName: "formationButton"; tag: "formationButton"; icon: "edit"; Layout.alignment: Qt.AlignVCenter }
                }
            }

            Button {
                objectName: "autoPickButton"
                kind: "primary"
                icon: "auto_awesome"
                textId: "KVO_Squad_4"
                Layout.fillWidth: true
            }
            Button {
                objectName: "m_RankingsScreenButton"
                icon: "leaderboard"
                textId: "KVO_Squad_5"
                Layout.fillWidth: true
            }
            Label {
                objectName: "rankingsLocked"
                textId: "KVO_Squad_10"
                color: Theme.quiet; size: 14; wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                // Half the column each, without icons and in smaller type, so that the longest words fit.
                Button {
                    objectName: "battingOrderButton"
                    textSize: 18
                    textId: "KVO_Squad_6"
                    Layout.fillWidth: true
                    Marker { objectName: "m_BattingOrderUpgradeNotification"; icon: "arrow_upward"; tint: Theme.good; ink: Theme.night; anchors { right: parent.right; top: parent.top; margins: -4 } }
                }
                Button {
                    objectName: "bowlingOrderButton"
                    textSize: 18
                    textId: "KVO_Squad_7"
                    Layout.fillWidth: true
                    Marker { objectName: "m_BowlingOrderUpgradeNotification"; icon: "arrow_upward"; tint: Theme.good; ink: Theme.night; anchors { right: parent.right; top: parent.top; margins: -4 } }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }

    // Behind a squad popup.
    Rectangle { objectName: "backgroundContainer"; anchors.fill: parent; color: Theme.veil; visible: false }

    // A card's details, over the faded screen and between its bars.
    UIPlayerDialogBox { objectName: "playerDialogBox"; visible: false }
    UISquadSelectCricketerWidget { objectName: "selectCricketerWidget"; visible: false }
    UISquadSwapCricketerWidget {
        objectName: "swapCricketerWidget"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, implicitWidth)
        visible: false
    }
    UISquadScreenFormationPopup { objectName: "formationPopup"; anchors.centerIn: parent; visible: false }
}
