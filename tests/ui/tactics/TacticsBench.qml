import QtQuick

Widget {
    anchors.fill: parent

    Column {
        x: 24; y: 96
        spacing: 16

        UITacticSaveInfoWidget { objectName: "battingInfo" }
        UITacticSaveInfoWidget { objectName: "bowlingInfo" }
        UITacticPositioningWidget { objectName: "positioning" }
        UITacticTraitWidget { objectName: "trait" }
    }
}
