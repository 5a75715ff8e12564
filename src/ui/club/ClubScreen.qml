import QtQuick
import QtQuick.Layouts

// The club: its card with its league, ratings, kit and tier, what its fans think, and its trophies.
GameScreen {
    id: screen

    NightSky {}

    ColumnLayout {
        anchors.fill: screen.content
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 1000

            // The club's card, laid out for this screen, with the ways to change the club's look and its names.
            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 2000

                Widget {
                    objectName: "teamData"

                    property color playerColor: Theme.text
                    property color opponentColor: Theme.text

                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Panel { anchors.fill: parent }
                    Fill {
                        objectName: "teamColor"
                        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
                        width: 8
                        radius: 4
                    }

                    RowLayout {
                        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap; topMargin: Theme.gap
                                  bottomMargin: Theme.gap }
                        spacing: Theme.gap

                        UITeamEmblemWidget {
                            objectName: "uiTeamEmblemWidget"
                            Layout.preferredWidth: 112
                            Layout.preferredHeight: 112
                            Layout.alignment: Qt.AlignVCenter
                        }
                        ColumnLayout {
                            spacing: 6
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Heading { objectName: "teamName"; size: 32; minimumPixelSize: 20; Layout.fillWidth: true }
                            RowLayout {
                                spacing: 8
                                Layout.fillWidth: true
                                Picture { objectName: "flag"; Layout.preferredWidth: 28; Layout.preferredHeight: 21 }
                                Label { objectName: "userNameLabel"; color: Theme.quiet; Layout.fillWidth: true }
                            }
                            Label { objectName: "careerLeagueNameLabel"; size: 15; color: Theme.gold; Layout.fillWidth: true }
                            Row {
                                spacing: 8

                                Repeater {
                                    model: [["teamAverageOVR", "teamAverageOVRGradients", "KVO_C_Loc_7460"],
                                            ["teamBattingOVR", "teamBattingOVRGradients", "KVO_C_Loc_7020"],
                                            ["teamBowlingOVR", "teamBowlingOVRGradients", "KVO_C_Loc_7021"]]

                                    Item {
                                        width: 96; height: 50

                                        Fill { objectName: modelData[1]; anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }
                                        Figure { objectName: modelData[0]; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 1 }
                                                 height: 30; size: 24; color: Theme.ink }
                                        Label { textId: modelData[2]; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
                                                width: parent.width - 8; height: 18; size: 14; color: Theme.ink
                                                horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
                                    }
                                }
                            }
                            Item { Layout.fillHeight: true }
                            // The club's tier on the career road, and its way to the next.
                            RowLayout {
                                objectName: "xpContainer"
                                spacing: 10
                                Layout.fillWidth: true

                                Picture { objectName: "tierImages"; Layout.preferredWidth: 40; Layout.preferredHeight: 40 }
                                Caption { textId: "KVO_Road_25"; size: 15 }
                                Figure { objectName: "tierLabel"; size: 24 }
                                Slider { objectName: "xpProgressBar"; interactable: false; Layout.fillWidth: true }
                                Row {
                                    objectName: "disableIfMaxTier"
                                    spacing: 2
                                    Figure { objectName: "currentXPLabel"; size: 16 }
                                    Figure { value: "/"; size: 16; color: Theme.quiet }
                                    Figure { objectName: "targetXPLabel"; size: 16; color: Theme.quiet }
                                }
                            }
                        }
                        UIKitMakerWidget { objectName: "kitMaker"; Layout.preferredWidth: 132; Layout.preferredHeight: 132
                                           Layout.alignment: Qt.AlignVCenter }
                    }
                }
                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    Item { Layout.fillWidth: true }
                    Button { objectName: "editLookButton"; icon: "checkroom"; textId: "KVO_Look_3"; Layout.preferredHeight: Theme.touch }
                    Button { objectName: "editClubButton"; icon: "edit"; textId: "KVO_Profile_2"; Layout.preferredHeight: Theme.touch }
                }
            }

            Item {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 800
                Layout.maximumWidth: 400

                Panel { anchors.fill: parent }
                ColumnLayout {
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: 8

                    Caption { textId: "KVO_Road_26"; Layout.fillWidth: true }
                    UIFanApprovalWidget { objectName: "fanApprovalWidget"; Layout.fillWidth: true }
                    Item { Layout.fillHeight: true }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 1200

            Panel { anchors.fill: parent }
            ColumnLayout {
                anchors { fill: parent; margins: Theme.gap }
                spacing: 8

                Caption { textId: "KVO_Road_27"; Layout.fillWidth: true }
                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Item { Layout.fillWidth: true }
                    Repeater {
                        model: 4
                        UITrophyEntry {
                            objectName: "trophyEntries"
                            tag: "trophy" + index
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.maximumWidth: 240
                        }
                    }
                    Item { Layout.fillWidth: true }
                }
            }
        }
    }
}
