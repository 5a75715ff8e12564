import QtQuick

// A card as a row of a list: the card's strip behind the rating, the portrait, the name and position, fitness,
// focus, training and the trait.
Widget {
    id: row

    property bool showFitness: true
    property bool showTraining: true
    property bool showFocus: true
    property bool showMaxFocus: true
    property bool overrideOwnershipRequirement: false
    property bool allowShowStats: true

    implicitWidth: 560
    implicitHeight: 76

    Item {
        objectName: "stateContainers"
        anchors.fill: parent

        Panel { anchors.fill: parent; radius: Theme.controlCorner }
        Item {
            id: tile

            width: 132; height: parent.height
            clip: true

            Picture { objectName: "cardRarityBackings_sliced"; anchors.fill: parent; preserveAspect: false }
            Widget {
                id: colours

                objectName: "cardColors"
                property color textColor: Theme.text
                property color ovrTextColor: Theme.ink
                property color ovrImageColor: Theme.ink
            }
            Figure {
                objectName: "overallQualityLabels"
                x: 8; width: 48; height: parent.height
                horizontalAlignment: Text.AlignHCenter
                size: 34
                color: colours.ovrTextColor
            }
            UIPortraitWidget {
                objectName: "portraitWidget"
                x: 58; y: 6
                width: 70; height: 70
            }
            Rectangle {
                objectName: "isCaptainContainers"
                x: 6; y: 6; width: 20; height: 20; radius: 10
                visible: false
                color: Theme.gold

                Icon { anchors.centerIn: parent; name: "star"; size: 15; color: Theme.ink }
            }
        }

        Column {
            anchors { left: tile.right; leftMargin: 14; right: figures.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 2

            Heading { objectName: "fullNameLabels"; width: parent.width; height: 26; size: 20 }
            // The line keeps to the column, so a long position leaves the rarity less room, never the figures.
            Row {
                id: detail

                width: parent.width
                spacing: 8
                height: 20

                Picture { id: flag; objectName: "flag"; width: 24; height: 18; preserveAspect: false; anchors.verticalCenter: parent.verticalCenter }
                Rectangle {
                    id: positionBacking

                    objectName: "playerPositionBacking"
                    width: positionText.implicitWidth + 12; height: 20; radius: 5

                    Caption { id: positionText; objectName: "playerPositionLongText"; anchors.centerIn: parent; size: 14; color: Theme.night }
                }
                Caption {
                    objectName: "rarityLabels"
                    width: Math.max(0, detail.width - flag.width - positionBacking.width - 2 * detail.spacing)
                    height: 20
                    size: 14
                }
            }
            UIPlayerFitnessEntry { objectName: "fitnessEntries"; width: parent.width; height: 22 }
        }

        Row {
            id: figures

            anchors { right: trailing.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
            spacing: 4

            CardFigure { objectName: "averageBattingStat"; nameId: "KVO_C_Loc_7300"; ink: Theme.text; y: -8 }
            CardFigure { objectName: "averageBowlingStat"; nameId: "KVO_C_Loc_7301"; ink: Theme.text; y: -8 }
            // A keeper shows his keeping, every other player his fielding.
            Item {
                width: 44; height: 24; y: -8

                Widget {
                    objectName: "fieldingStatEntry"
                    anchors.fill: parent

                    Figure { objectName: "statValue"; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; size: 20 }
                    Caption {
                        objectName: "statName"
                        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
                        size: 14
                        color: Qt.alpha(Theme.text, 0.75)
                    }
                }
                Item { objectName: "statContainers"; anchors.fill: parent
                    CardFigure { objectName: "averageWicketKeepingStat"; nameId: "KVO_C_Loc_7302"; ink: Theme.text }
                }
            }
        }

        Column {
            id: trailing

            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 116
            spacing: 6

            Row {
                spacing: 6
                height: 28

                Item {
                    objectName: "traitContainers"
                    width: 28; height: 28

                    TraitBadge { objectName: "traitEntry"; anchors.fill: parent }
                }
                Rectangle {
                    objectName: "focusContainers"
                    width: 52; height: 24; radius: 12
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.sunken
                    border.color: Theme.edge

                    Row {
                        anchors.centerIn: parent
                        Icon { name: "bolt"; size: 15; color: Theme.gold }
                        Figure { objectName: "focusLabel"; size: 15; height: 24 }
                    }
                }
            }
            // None, running, done: the second and third say so with a chip.
            Item {
                width: parent.width; height: 22

                Item { objectName: "trainingStateContainers" }
                // In training: the focus that the session will bring, on a bar that counts it in.
                Item {
                    objectName: "trainingStateContainers"
                    anchors.fill: parent
                    visible: false

                    Icon { id: dumbbell; name: "fitness_center"; size: 16; color: Theme.sky; anchors.verticalCenter: parent.verticalCenter }
                    ProgressBar {
                        objectName: "trainingFill"
                        anchors { left: dumbbell.right; leftMargin: 4; right: gain.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
                        height: 8
                        color: Theme.sky
                    }
                    Figure { id: gain; objectName: "trainingProgress"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 15; color: Theme.sky }
                }
                StateChip { objectName: "trainingStateContainers"; icon: "check_circle"; textId: "KVO_C_Loc_7308"; tint: Theme.good }
            }
        }
    }

    Item {
        objectName: "stateContainers"
        anchors.fill: parent
        visible: false

        Panel { anchors.fill: parent; radius: Theme.controlCorner }
        Heading { anchors.centerIn: parent; textId: "KVO_C_Loc_7314"; size: 20; color: Theme.quiet }
    }
}
