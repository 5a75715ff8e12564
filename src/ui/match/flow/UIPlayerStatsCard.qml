import QtQuick

// A player's whole match: his batting and his bowling, side by side.
Widget {
    id: card

    Column {
        spacing: 6
        Row {
            spacing: 10
            Picture { objectName: "flag"; width: 36; height: 27; anchors.verticalCenter: parent.verticalCenter }
            Heading { objectName: "nameLabel"; size: 30 }
            Picture { objectName: "positionSprite"; width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "mainStatNumericLabel"; size: 30; color: Theme.gold }
            Label { objectName: "maindHandLabel"; size: 16; color: Theme.quiet; height: 36 }
            Label { objectName: "positionDescriptionLabel"; size: 16; color: Theme.quiet; height: 36 }
        }
        Row {
            spacing: 8
            Caption { textId: "KVO_C_Loc_9897"; size: 14; color: Theme.quiet; height: 18 }
            UIConfidenceBar { objectName: "confidenceBar"; width: 160; height: 14; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            spacing: Theme.margin * 2
            Column {
                spacing: 2
                Caption { textId: "KVO_C_Loc_1497"; height: 22 }
                Row { spacing: 8
                      Figure { objectName: "runsLerp"; size: 44 }
                      Label { objectName: "ballsPlayedLabels"; size: 18; color: Theme.quiet; height: 50 } }
                Row { spacing: 6
                      Label { textId: "KVO_C_Loc_9724"; size: 15; color: Theme.quiet }
                      Label { objectName: "strikeRateLabels"; size: 15 } }
            }
            Column {
                spacing: 2
                Caption { textId: "KVO_C_Loc_1498"; height: 22 }
                Figure { objectName: "runsAndWicketsLerp"; size: 44 }
                Row { spacing: 6
                      Label { objectName: "oversTotalBowled"; size: 15 }
                      Label { textId: "KVO_C_Loc_9725"; size: 15; color: Theme.quiet }
                      Label { objectName: "econ"; size: 15 } }
            }
        }
    }
}
