import QtQuick
import Scene

// A card as one line of a long list: the rating on its band, the portrait, the name, the position and the three
// figures. Like the card, it takes its values and colours from code without a binding, so a row filled again as the
// list scrolls runs no script.
Widget {
    id: row

    property bool showFitness: false
    property bool showTraining: false
    property bool showFocus: false
    property bool showMaxFocus: false
    property bool overrideOwnershipRequirement: false
    property bool allowShowStats: true
    // A narrow row leaves out the figures, for the name.
    readonly property bool compact: width < 420

    implicitWidth: 560
    implicitHeight: 76

    component RowFigure: CardText {
        property alias nameId: caption.textId

        width: 48; height: 26
        horizontalAlignment: Text.AlignHCenter
        size: 22
        inks: colours
        ink: "textColor"
        sharesLayouts: true

        CardText {
            id: caption

            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
            size: 14
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 0.5
            color: Theme.quiet
        }
    }

    Panel { anchors.fill: parent; radius: Theme.controlCorner }
    Item {
        id: tile

        width: row.compact ? 58 : 128; height: parent.height
        clip: true

        Widget {
            id: colours

            objectName: "cardColors"
            anchors.fill: parent

            property color textColor: Theme.text
            property color ovrTextColor: Theme.ink
            property color ovrImageColor: Theme.ink
        }
        Art { objectName: "cardRarityBackings"; anchors.fill: parent; preserveAspect: false; asynchronous: true }
        CardText {
            objectName: "overallQualityLabels"
            sharesLayouts: true
            x: 6; width: 48; height: parent.height
            horizontalAlignment: Text.AlignHCenter
            size: 32
            inks: colours
            ink: "ovrTextColor"
        }
        UIPortraitWidget {
            objectName: "portraitWidget"
            visible: !row.compact
            asynchronous: true
            x: 54; y: 4
            width: 72; height: 72
        }
    }
    Marker { objectName: "isCaptainContainers"; x: 6; y: 6; icon: "star"; tint: Theme.gold; ink: Theme.ink; u: 0.8 }

    Item {
        anchors { left: tile.right; leftMargin: 14; right: row.compact ? parent.right : figures.left; rightMargin: 10; top: parent.top; bottom: parent.bottom }

        CardText {
            objectName: "fullNameLabels"
            keepsLayouts: true
            y: 12; width: parent.width; height: 26
            size: 20
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 0.5
            color: Theme.text
        }
        Row {
            y: 42
            height: 22
            spacing: 8

            Art { objectName: "flags"; width: 26; height: 19; preserveAspect: false; asynchronous: true; anchors.verticalCenter: parent.verticalCenter }
            CardText { objectName: "playerPosition"; keepsLayouts: true; width: 150; height: 22; size: 15; color: Theme.quiet }
        }
    }
    Row {
        id: figures

        visible: !row.compact
        anchors { right: parent.right; rightMargin: 10; top: parent.top; topMargin: 14 }
        spacing: 2

        RowFigure { objectName: "averageBattingStat"; nameId: "KVO_C_Loc_7300" }
        RowFigure { objectName: "averageBowlingStat"; nameId: "KVO_C_Loc_7301" }
        // As on the card, a keeper shows his keeping and every other player his fielding.
        Item {
            width: 48; height: 26

            Widget {
                objectName: "fieldingStatEntry"
                anchors.fill: parent

                CardText {
                    objectName: "statValue"
                    sharesLayouts: true
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    size: 22
                    inks: colours
                    ink: "textColor"
                }
                CardText {
                    objectName: "statName"
                    anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    size: 14
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 0.5
                    color: Theme.quiet
                }
            }
            Item { objectName: "statContainers"; anchors.fill: parent
                RowFigure { objectName: "averageWicketKeepingStat"; nameId: "KVO_C_Loc_7302" }
            }
        }
    }
}
