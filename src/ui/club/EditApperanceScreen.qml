import QtQuick
import QtQuick.Layouts

// The club's look: the card wears the kit and the emblem being looked at; beside it a page of four kits or emblems,
// the locked kits with their prices, and the arrows and marks of the pages. Back keeps what was changed.
GameScreen {
    id: screen

    NightSky {}

    ToggleGroup { id: tabs }
    ToggleGroup { id: kitSides }
    ToggleGroup { id: kitChoices }
    ToggleGroup { id: emblemChoices }

    // The card and the pages; below them, while the club is being founded, its name.
    ColumnLayout {
        anchors.fill: screen.content
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The club's card, in the kit of the side being edited, and what the club owns.
            Panel {
                Layout.fillHeight: true
                Layout.preferredWidth: Math.min(400, screen.width * 0.32)

                ColumnLayout {
                    anchors { fill: parent; margins: Theme.margin }
                    spacing: 8

                    Widget {
                        objectName: "uiTeamData"

                        property color playerColor: Theme.text
                        property color opponentColor: Theme.text

                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 8

                            Heading { objectName: "teamName"; size: 28; minimumPixelSize: 18; Layout.fillWidth: true; elide: Text.ElideRight }
                            Label { objectName: "userNameLabel"; color: Theme.quiet; Layout.fillWidth: true; elide: Text.ElideRight }
                            Item {
                                Layout.fillWidth: true
                                Layout.fillHeight: true

                                UIKitMakerWidget {
                                    objectName: "kitMaker"
                                    anchors.centerIn: parent
                                    width: Math.min(parent.width, parent.height); height: width
                                }
                                UITeamEmblemWidget {
                                    objectName: "uiTeamEmblemWidget"
                                    anchors { left: parent.left; bottom: parent.bottom }
                                    width: Math.min(88, parent.height * 0.3); height: width
                                }
                            }
                        }
                    }
                    // What the club owns.
                    ColumnLayout {
                        objectName: "objectsToDisable"
                        spacing: 2
                        Layout.fillWidth: true

                        Caption { objectName: "kitsAvailableLabel"; Layout.fillWidth: true; elide: Text.ElideRight }
                        Caption { objectName: "emblemsAvailableLabel"; Layout.fillWidth: true; elide: Text.ElideRight }
                    }
                    // The player's country, changed while the club is founded.
                    RowLayout {
                        objectName: "nationalityContainer"
                        visible: false
                        spacing: Theme.gap
                        Layout.fillWidth: true

                        Picture { objectName: "flag"; Layout.preferredWidth: 48; Layout.preferredHeight: 36 }
                        Button { objectName: "nationalityButton"; icon: "flag"; textId: "KVO_EditClub_3"; Layout.fillWidth: true; Layout.preferredHeight: Theme.touch }
                    }
                }
            }

            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    anchors { fill: parent; margins: Theme.margin }
                    spacing: Theme.gap

                    RowLayout {
                        spacing: Theme.gap
                        Layout.fillWidth: true

                        Tab { id: kitsTab; objectName: "navigationToggles"; tag: "kitsTab"; group: tabs; icon: "checkroom"; textId: "KVO_Look_1"; Layout.fillWidth: true }
                        Tab { objectName: "navigationToggles"; tag: "emblemsTab"; group: tabs; isOn: true; icon: "shield"; textId: "KVO_Look_2"; Layout.fillWidth: true }
                    }
                    // Which of the two kits is being chosen.
                    RowLayout {
                        spacing: Theme.gap
                        visible: kitsTab.isOn
                        Layout.fillWidth: true

                        Chip { objectName: "kitsHomeToggle"; tag: "homeKits"; group: kitSides; isOn: true; textId: "KVO_F_Frontend_10000116" }
                        Chip { objectName: "kitsAwayToggle"; tag: "awayKits"; group: kitSides; textId: "KVO_F_Frontend_10000117" }
                        Item { Layout.fillWidth: true }
                    }

                    Item {
                        id: page

                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        // Four to a page, shrunk to fit the room.
                        readonly property real fit: Math.min(1, (width - 3 * Theme.gap) / (4 * 200), height / 270)

                        Row {
                            objectName: "kitGrid"
                            anchors.centerIn: parent
                            spacing: Theme.gap
                            visible: kitsTab.isOn
                            scale: page.fit

                            Template { UIKitSelectionEntry { group: kitChoices } }
                        }
                        Row {
                            objectName: "emblemGrid"
                            anchors.centerIn: parent
                            spacing: Theme.gap
                            visible: !kitsTab.isOn
                            scale: Math.min(1, (page.width - 3 * Theme.gap) / (4 * 132), page.height / 156)

                            Template { UIEmblemSelectionEntry { group: emblemChoices } }
                        }
                    }

                    // The pages: back, a mark for each, the count, on.
                    RowLayout {
                        spacing: Theme.gap
                        Layout.alignment: Qt.AlignHCenter

                        Button { objectName: "leftButton"; tag: "previousPage"; icon: "chevron_left"; Layout.preferredWidth: Theme.touch; Layout.preferredHeight: Theme.touch }
                        Row {
                            objectName: "pipsGrid"
                            spacing: 6
                            Layout.alignment: Qt.AlignVCenter

                            Template {
                                Item {
                                    width: 20; height: 8

                                    UIPips { anchors.verticalCenter: parent.verticalCenter; isOn: false }
                                    UIPips { anchors.verticalCenter: parent.verticalCenter; isOn: true; visible: false }
                                }
                            }
                        }
                        Figure { objectName: "pipLabel"; size: 18; Layout.preferredWidth: 64; horizontalAlignment: Text.AlignHCenter }
                        Button { objectName: "rightButton"; tag: "nextPage"; icon: "chevron_right"; Layout.preferredWidth: Theme.touch; Layout.preferredHeight: Theme.touch }
                    }
                }
            }
        }

        // While the club is being founded: its name, checked as it is typed.
        Panel {
            objectName: "tutorialPanel"
            visible: false
            Layout.fillWidth: true
            Layout.preferredHeight: 150

            ColumnLayout {
                objectName: "teamNameEntryWidget"
                anchors { fill: parent; margins: Theme.margin }
                spacing: 6

                Caption { textId: "KVO_C_Loc_7461"; Layout.fillWidth: true }
                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    InputField { objectName: "teamNameInput"; Layout.fillWidth: true }
                    Button { objectName: "tutorialConfirmButton"; kind: "primary"; textId: "KVO_C_Loc_78"; Layout.preferredHeight: Theme.touch }
                }
                Row {
                    objectName: "invalidNameContainer"
                    visible: false
                    spacing: 6
                    Layout.fillWidth: true

                    Icon { name: "error"; size: 22; color: Theme.bad }
                    Label { objectName: "invalidNameReason"; size: 14; color: Theme.bad; elide: Text.ElideRight }
                }
            }
        }
    }
}
