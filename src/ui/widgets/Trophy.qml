import QtQuick

// A trophy: the piece of its league tier or competition, a ribbon in the club's colours and the club's name engraved
// on the plinth.
Widget {
    id: trophy

    // One piece a league tier, by its number.
    property int tierCount: 6

    implicitWidth: 120
    implicitHeight: 120

    Repeater {
        model: trophy.tierCount

        Picture { objectName: "CenterPieces"; anchors.fill: parent; visible: false }
    }
    Picture { objectName: "competitionPiece"; anchors.fill: parent; visible: false }
    Picture { objectName: "teamColourMaterials"; anchors.fill: parent }
    // Engraved only where the plate has room for letters of a readable size.
    Figure {
        objectName: "Text"
        // The plinth's plate, in the art's 200-unit square.
        x: parent.width * 0.32; y: parent.height * 0.785
        width: parent.width * 0.36; height: parent.height * 0.13
        size: Math.max(14, parent.height * 0.05)
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
        visible: trophy.height >= 280
    }
}
