import QtQuick

// A whole card, as the art draws it: the rating, position and flag on the foil beside the portrait, and the name and
// three figures on the dark plate. It keeps the art's proportions at any width.
Widget {
    id: card

    property bool showFitness: false
    property bool showTraining: false
    property bool showFocus: true
    property bool showMaxFocus: true
    property bool overrideOwnershipRequirement: false
    property bool allowShowStats: true
    // A list that fills its entries as they scroll into view sets this, so that their art is painted off the frame.
    property bool asynchronousArt: false
    // One unit of the art, which is 200 wide.
    readonly property real u: width / 200

    implicitWidth: 160
    implicitHeight: 224
    height: width * 1.4

    Item {
        objectName: "stateContainers"
        anchors.fill: parent

        Widget {
            id: colours

            objectName: "cardColors"
            anchors.fill: parent

            property color textColor: Theme.text
            property color ovrTextColor: Theme.ink
            property color imageColor: Theme.text
            property color ovrImageColor: Theme.ink
        }
        Picture { objectName: "cardRarityBackings"; anchors.fill: parent; asynchronous: card.asynchronousArt }
        UIPortraitWidget {
            objectName: "portraitWidget"
            asynchronous: card.asynchronousArt
            x: 44 * card.u; y: 14 * card.u
            width: 152 * card.u; height: 152 * card.u
        }

        Column {
            x: 10 * card.u; y: 16 * card.u
            width: 44 * card.u
            spacing: 3 * card.u

            Figure {
                objectName: "overallQualityLabels"
                width: parent.width
                height: 40 * card.u
                horizontalAlignment: Text.AlignHCenter
                size: Math.round(40 * card.u)
                color: colours.ovrTextColor
            }
            Item {
                width: parent.width
                height: 26 * card.u

                // One mark a position, of which code shows the card's own; one picture paints the icon of that
                // one, so that a card filled again paints one icon rather than four.
                Repeater {
                    id: positionMarks

                    model: ["Positions/WicketKeeper", "Positions/Batter", "Positions/Bowler", "Positions/AllRounder"]
                    Item {
                        objectName: "playerPositionIcons"
                        readonly property string sprite: modelData
                        visible: false
                    }
                }
                Picture {
                    anchors.fill: parent
                    sprite: {
                        for (let index = 0; index < positionMarks.count; ++index) {
                            const mark = positionMarks.itemAt(index)
                            if (mark && mark.visible)
                                return mark.sprite
                        }
                        return ""
                    }
                    color: colours.ovrImageColor
                    asynchronous: card.asynchronousArt
                }
            }
            Picture {
                objectName: "flags"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 30 * card.u; height: 22.5 * card.u
                preserveAspect: false
                asynchronous: card.asynchronousArt
            }
        }

        // The markers stand down the right-hand edge of the portrait.
        Column {
            anchors { right: parent.right; rightMargin: 8 * card.u; top: parent.top; topMargin: 12 * card.u }
            spacing: 4 * card.u

            Marker { objectName: "isCaptainContainers"; icon: "star"; tint: Theme.gold; ink: Theme.ink; u: card.u }
            Marker { objectName: "m_UpgradeToSquadOVRObject"; icon: "arrow_upward"; tint: Theme.good; ink: Theme.night; u: card.u }
            Marker { objectName: "m_InSquadObjects"; icon: "group"; tint: Theme.sky; ink: Theme.night; u: card.u }
            Marker { objectName: "m_OwnedObjects"; icon: "check"; tint: Theme.raised; ink: Theme.text; u: card.u }
            Marker { objectName: "m_UnsellableContainers"; icon: "lock"; tint: Theme.raised; ink: Theme.text; u: card.u }
        }

        Rectangle {
            objectName: "focusContainers"
            anchors { right: parent.right; rightMargin: 10 * card.u; bottom: plate.top; bottomMargin: 6 * card.u }
            width: 40 * card.u; height: 20 * card.u; radius: height / 2
            color: Qt.alpha(Theme.night, 0.8)
            border.color: Theme.edge

            Row {
                anchors.centerIn: parent
                spacing: 1
                Icon { name: "bolt"; size: Math.round(14 * card.u); color: Theme.gold }
                Figure { objectName: "focusLabel"; size: Math.round(14 * card.u); height: 20 * card.u }
            }
            Icon {
                objectName: "m_MaxFocusObjects"
                anchors { horizontalCenter: parent.right; verticalCenter: parent.top }
                name: "star"; size: Math.round(14 * card.u); color: Theme.gold
            }
        }
        Item {
            objectName: "traitContainers"
            anchors { left: parent.left; leftMargin: 12 * card.u; bottom: plate.top; bottomMargin: 6 * card.u }
            width: 28 * card.u; height: width

            TraitBadge { objectName: "traitEntry"; anchors.fill: parent }
        }

        Item {
            id: plate

            x: 12 * card.u; y: 168 * card.u
            width: 176 * card.u; height: 80 * card.u

            Heading {
                objectName: "m_InitialPlusLastNameLabels"
                width: parent.width
                height: 26 * card.u
                horizontalAlignment: Text.AlignHCenter
                size: Math.round(19 * card.u)
                color: colours.textColor
            }
            Row {
                y: 28 * card.u
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4 * card.u

                CardFigure { objectName: "averageBattingStat"; nameId: "KVO_C_Loc_7300"; ink: colours.textColor; u: card.u }
                CardFigure { objectName: "averageBowlingStat"; nameId: "KVO_C_Loc_7301"; ink: colours.textColor; u: card.u }
                Item {
                    width: 44 * card.u; height: 40 * card.u

                    StatFigure { objectName: "fieldingStatEntry"; anchors.fill: parent; ink: colours.textColor }
                    Item {
                        objectName: "fieldingStatContainers"
                    }
                    // Only a keeper's group shows his keeping.
                    Item { objectName: "statContainers"; anchors.fill: parent
                        CardFigure { objectName: "averageWicketKeepingStat"; nameId: "KVO_C_Loc_7302"; ink: colours.textColor; u: card.u }
                    }
                    Item { objectName: "statContainers" }
                    Item { objectName: "statContainers" }
                    Item { objectName: "statContainers" }
                }
            }
        }
    }

    Item {
        objectName: "stateContainers"
        anchors.fill: parent
        visible: false

        Picture { anchors.fill: parent; sprite: "Cards/Back/Basic" }
        Heading {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 * card.u }
            width: parent.width - 20 * card.u
            horizontalAlignment: Text.AlignHCenter
            textId: "KVO_C_Loc_7314"
            size: Math.round(18 * card.u)
        }
    }
}
