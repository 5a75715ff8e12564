import QtQuick
import Scene

// A whole card, as the art draws it: the rating, position and flag on the foil beside the portrait, and the name and
// three figures on the dark plate. It keeps the art's proportions at any width.
//
// Its texts and pictures take their values and the card's colours from code without a binding, so that a card that a
// list fills again as it scrolls runs no script.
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
    // A card that stands alone may offer the button that opens its information.
    property bool showsInfo: false
    // One unit of the art, which is 200 wide.
    readonly property real u: width / 200
    // The short names under the figures: 11 units, at least 10 where three of them still leave gaps between them.
    readonly property int captionSize: Math.max(Math.round(11 * u), Math.min(10, Math.floor(16 * u)))
    // Its texts are printed on the art and grow and shrink with it.
    readonly property bool drawnToScale: true

    implicitWidth: 160
    implicitHeight: 224
    height: width * 1.4

    // A figure on the plate: the number, which is the element, over its fixed short name.
    component PlateFigure: CardText {
        property alias nameId: caption.textId
        property real u: 1

        width: 44 * u
        height: 24 * u
        horizontalAlignment: Text.AlignHCenter
        size: Math.round(20 * u)
        ink: "textColor"
        // A list's cards show the same few numbers as it scrolls.
        sharesLayouts: true

        CardText {
            id: caption

            // As wide as its text, which on the smallest cards is a little wider than the figure, and never wider
            // than its share of the plate: below the size that stays legible it shrinks with the card.
            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
            size: card.captionSize
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 0.5
            inks: parent.inks
            ink: "textColor"
            inkAlpha: 0.75
        }
    }

    Item {
        objectName: "stateContainers"
        anchors.fill: parent

        Widget {
            id: colours

            objectName: "cardColors"
            anchors.fill: parent

            property color textColor: Theme.text
            property color ovrTextColor: Theme.ink
            property color ovrImageColor: Theme.ink
        }
        Art { objectName: "cardRarityBackings"; anchors.fill: parent; asynchronous: card.asynchronousArt }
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

            CardText {
                objectName: "overallQualityLabels"
                sharesLayouts: true
                width: parent.width
                height: 40 * card.u
                horizontalAlignment: Text.AlignHCenter
                size: Math.round(40 * card.u)
                inks: colours
                ink: "ovrTextColor"
            }
            // One picture a position, of which code shows the card's own; a hidden one paints nothing, so a card
            // filled again paints one icon rather than four.
            Item {
                width: parent.width
                height: 26 * card.u

                Art {
                    objectName: "playerPositionIcons"; sprite: "Positions/WicketKeeper"; visible: false
                    anchors.fill: parent; inks: colours; ink: "ovrImageColor"; asynchronous: card.asynchronousArt
                }
                Art {
                    objectName: "playerPositionIcons"; sprite: "Positions/Batter"; visible: false
                    anchors.fill: parent; inks: colours; ink: "ovrImageColor"; asynchronous: card.asynchronousArt
                }
                Art {
                    objectName: "playerPositionIcons"; sprite: "Positions/Bowler"; visible: false
                    anchors.fill: parent; inks: colours; ink: "ovrImageColor"; asynchronous: card.asynchronousArt
                }
                Art {
                    objectName: "playerPositionIcons"; sprite: "Positions/AllRounder"; visible: false
                    anchors.fill: parent; inks: colours; ink: "ovrImageColor"; asynchronous: card.asynchronousArt
                }
            }
            Art {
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
                CardIcon { name: "bolt"; size: Math.round(14 * card.u); width: size; height: 20 * card.u; color: Theme.gold }
                CardText { objectName: "focusLabel"; size: Math.round(14 * card.u); height: 20 * card.u }
            }
            CardIcon {
                objectName: "m_MaxFocusObjects"
                anchors { horizontalCenter: parent.right; verticalCenter: parent.top }
                name: "star"
                size: Math.round(14 * card.u); width: size; height: size
                color: Theme.gold
            }
        }
        Item {
            objectName: "traitContainers"
            anchors { left: parent.left; leftMargin: 12 * card.u; bottom: plate.top; bottomMargin: 6 * card.u }
            width: 28 * card.u; height: width

            TraitBadge { objectName: "traitEntry"; anchors.fill: parent; asynchronous: card.asynchronousArt }
        }

        Item {
            id: plate

            x: 12 * card.u; y: 168 * card.u
            width: 176 * card.u; height: 80 * card.u

            CardText {
                objectName: "m_InitialPlusLastNameLabels"
                // A list's cards show the same names as it scrolls back and forth, each laid out once and drawn by
                // every card that shows it, with nothing of the window to move or show.
                sharesLayouts: true
                width: parent.width
                height: 26 * card.u
                horizontalAlignment: Text.AlignHCenter
                size: Math.round(19 * card.u)
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.5
                inks: colours
                ink: "textColor"
            }
            Row {
                y: 28 * card.u
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4 * card.u

                PlateFigure { objectName: "averageBattingStat"; nameId: "KVO_C_Loc_7300"; inks: colours; u: card.u }
                PlateFigure { objectName: "averageBowlingStat"; nameId: "KVO_C_Loc_7301"; inks: colours; u: card.u }
                Item {
                    width: 44 * card.u; height: 40 * card.u

                    Widget {
                        objectName: "fieldingStatEntry"
                        anchors.fill: parent

                        CardText {
                            objectName: "statValue"
                            sharesLayouts: true
                            width: parent.width
                            height: parent.height * 0.6
                            horizontalAlignment: Text.AlignHCenter
                            size: Math.round(parent.height * 0.5)
                            inks: colours
                            ink: "textColor"
                        }
                        CardText {
                            objectName: "statName"
                            y: parent.height * 0.6
                            anchors.horizontalCenter: parent.horizontalCenter
                            size: card.captionSize
                            font.capitalization: Font.AllUppercase
                            font.letterSpacing: 0.5
                            inks: colours
                            ink: "textColor"
                            inkAlpha: 0.75
                        }
                    }
                    // Only a keeper's group shows his keeping. The groups go by position and the keeper's is the
                    // first, so the card carries that one alone: a card filled again with a player of another trade
                    // has no empty group to hide or show.
                    Item { objectName: "statContainers"; anchors.fill: parent
                        PlateFigure { objectName: "averageWicketKeepingStat"; nameId: "KVO_C_Loc_7302"; inks: colours; u: card.u }
                    }
                }
            }
        }
    }

    Item {
        objectName: "stateContainers"
        anchors.fill: parent
        visible: false

        Art { anchors.fill: parent; sprite: "Cards/Back/Basic" }
        CardText {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 * card.u }
            width: parent.width - 20 * card.u
            horizontalAlignment: Text.AlignHCenter
            textId: "KVO_C_Loc_7314"
            size: Math.round(18 * card.u)
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 0.5
        }
    }

    // Made only for a card that offers it, so that a long list's cards make none. The card finds its button as it is
    // made, so a layout gives `showsInfo` once.
    Loader {
        active: card.showsInfo
        // Over the corner beside the markers, where the art leaves room.
        anchors { right: parent.right; top: parent.top; margins: -8 }
        width: Theme.touch; height: Theme.touch

        sourceComponent: Button {
            objectName: "infoButtons"
            kind: "secondary"
            iconSize: 22
            icon: "info"
        }
    }
}
