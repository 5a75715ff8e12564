import QtQuick

// A card in full, as a panel shows it beside other information: the card, the stats of the player's trade, where he
// fields and what he plays, his trait, whether he is for sale, and his career figures.
Widget {
    id: detail

    property bool showFitness: true
    property bool showFocus: true
    property bool showMaxFocus: true
    property bool allowShowStats: true

    implicitWidth: 640
    implicitHeight: 320

    Item {
        objectName: "stateContainers"
        anchors.fill: parent

        Panel { anchors.fill: parent }

        Column {
            id: side

            x: Theme.gap; y: Theme.gap
            width: 132
            spacing: 8

            Item {
                width: 132; height: 185

                Widget {
                    id: colours

                    objectName: "cardColors"
                    property color ovrTextColor: Theme.ink
                    property color ovrImageColor: Theme.ink
                }
                Picture { objectName: "cardRarityBackings"; anchors.fill: parent }
                UIPortraitWidget { objectName: "portraitWidget"; x: 29; y: 9; width: 100; height: 100 }
                Figure {
                    objectName: "overallQualityLabels"
                    x: 4; y: 10; width: 34
                    horizontalAlignment: Text.AlignHCenter
                    size: 28
                    color: colours.ovrTextColor
                }
                Picture { objectName: "flags"; x: 8; y: 46; width: 20; height: 15; preserveAspect: false }
                Rectangle {
                    objectName: "isCaptainContainers"
                    x: 10; y: 72; width: 22; height: 22; radius: 11
                    visible: false
                    color: Theme.gold

                    Icon { anchors.centerIn: parent; name: "star"; size: 16; color: Theme.ink }
                }
                Heading {
                    objectName: "rarityLabel"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 46 }
                    width: parent.width - 20; height: 22
                    horizontalAlignment: Text.AlignHCenter
                    size: 15
                }
            }
            UIPlayerFitnessEntry { objectName: "fitnessEntries"; width: parent.width }
            // Listed, unsold, sold; and a card that can never be sold.
            Item {
                width: parent.width; height: 22

                StateChip { objectName: "transferStateContainers"; icon: "sell"; textId: "KVO_C_Loc_7309"; tint: Theme.sky }
                StateChip { objectName: "transferStateContainers"; icon: "schedule"; textId: "KVO_C_Loc_7310"; tint: Theme.quiet }
                StateChip { objectName: "transferStateContainers"; icon: "check_circle"; textId: "KVO_C_Loc_7311"; tint: Theme.good }
            }
            StateChip { objectName: "m_UnsellableContainers"; icon: "lock"; textId: "KVO_C_Loc_7312"; tint: Theme.bad }
        }

        Column {
            anchors { left: side.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap; top: parent.top; topMargin: Theme.gap }
            spacing: 6

            Item {
                width: parent.width; height: 28

                Heading { objectName: "fullNameLabels"; width: parent.width - kit.width - 8; height: 28; size: 24 }
                // The home shirt of his club.
                UIKitMakerWidget { id: kit; objectName: "kitMaker"; anchors { right: parent.right; top: parent.top; topMargin: -6 } width: 52; height: 52 }
            }
            Row {
                spacing: 8
                height: 24

                Rectangle {
                    objectName: "playerPositionBacking"
                    width: position.implicitWidth + 14; height: 22; radius: 6
                    anchors.verticalCenter: parent.verticalCenter

                    Caption { id: position; objectName: "playerPosition"; anchors.centerIn: parent; size: 14; color: Theme.night }
                }
                Label { objectName: "bowlingType"; size: 15; height: 24; color: Theme.quiet }
                Figure { objectName: "m_ShortHandDominance"; size: 16; height: 24 }
            }
            Row {
                spacing: Theme.gap

                Column {
                    spacing: 2
                    Repeater { model: 3; UIPlayerStatEntry { objectName: "primaryStatEntries"; width: 220 } }
                }
                Column {
                    spacing: 2
                    Repeater { model: 3; UIPlayerStatEntry { objectName: "secondaryStatEntries"; width: 220 } }
                }
            }
            Row {
                spacing: 10
                height: 26

                Item {
                    objectName: "fieldingContainers"
                    width: fielding.width; height: 26

                    Row {
                        id: fielding

                        spacing: 6
                        Caption { textId: "KVO_C_Loc_7023"; size: 14; height: 26 }
                        Label { objectName: "fieldingPositions"; size: 15; height: 26 }
                        Label { objectName: "fieldingPositions"; size: 15; height: 26; color: Theme.quiet }
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 3
                            Repeater { model: 3; Rectangle { objectName: "fieldingZoneContainers"; width: 8; height: 14; radius: 2; color: Theme.good } }
                        }
                        Label { objectName: "fieldingZoneText"; size: 14; height: 26; color: Theme.quiet }
                    }
                }
            }
            Row {
                spacing: 6
                height: 26

                Caption { textId: "KVO_C_Loc_882"; size: 14; height: 26 }
                Label { objectName: "battingShotPreference"; size: 15; height: 26 }
            }
            Item {
                objectName: "traitContainers"
                width: parent.width; height: 60

                UITraitEntry { objectName: "traitEntry"; anchors.fill: parent }
            }
            Flow {
                width: parent.width
                spacing: 6

                Repeater {
                    // The totals that only feed other figures have no caption, and stay out of sight.
                    model: [7070, 0, 0, 0, 7074, 7075, 7076, 7077, 7078, 7079]
                    Rectangle {
                        objectName: "allTimeHistoryStatsContainers"
                        width: modelData ? 70 : 0; height: modelData ? 44 : 0
                        radius: 8
                        color: Theme.raised

                        Figure { objectName: "allTimeHistoryStats"; visible: modelData !== 0; anchors.horizontalCenter: parent.horizontalCenter; y: 2; size: 18 }
                        Caption {
                            visible: modelData !== 0
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 }
                            width: parent.width - 6
                            horizontalAlignment: Text.AlignHCenter
                            textId: modelData ? "KVO_C_Loc_" + modelData : ""
                            size: 14
                        }
                    }
                }
            }
        }
    }

    Item {
        objectName: "stateContainers"
        anchors.fill: parent
        visible: false

        Panel { anchors.fill: parent }
        Heading { anchors.centerIn: parent; textId: "KVO_C_Loc_7314"; size: 22; color: Theme.quiet }
    }
}
