import QtQuick

// One side's compact score: rating, score, overs and run rate, or that it has yet to bat.
Widget {
    implicitWidth: 300
    implicitHeight: 132

    Row {
        anchors { right: parent.right; top: parent.top }
        spacing: 6
        Chip { objectName: "battingContainers"; interactable: false; isOn: true; textId: "KVO_C_Loc_1497" }
        Chip { objectName: "bowlingContainers"; interactable: false; textId: "KVO_C_Loc_1498" }
    }
    Column {
        spacing: 2
        Row {
            spacing: 6
            Label { textId: "KVO_C_Loc_7460"; size: 14; color: Theme.quiet; height: 22 }
            Figure { objectName: "teamOvrLabel"; size: 18; height: 22 }
        }
        Column {
            objectName: "battedContainer"
            Figure { objectName: "scoreLabel"; size: 52 }
            Row {
                spacing: Theme.gap
                Label { objectName: "oversLabel"; size: 18; color: Theme.quiet }
                Label { objectName: "runRateLabel"; size: 18; color: Theme.quiet }
            }
        }
        Column {
            objectName: "yetToBatContainer"
            Figure { objectName: "yetBatScoreLabel"; size: 52; color: Theme.quiet }
            Row {
                spacing: Theme.gap
                Label { objectName: "yetBatOversLabel"; size: 18; color: Theme.quiet }
                Label { objectName: "yetBatLabel"; size: 18; color: Theme.quiet }
            }
        }
    }
}
