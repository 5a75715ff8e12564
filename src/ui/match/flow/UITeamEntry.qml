import QtQuick

// One side's innings on the scorecard: the score, overs and run rate, the extras, the winner's line and the fall of
// wickets.
Widget {
    id: entry
    implicitWidth: 460
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 6

        Row {
            spacing: 10
            Item {
                objectName: "scoreContainer"
                width: score.implicitWidth; height: 40
                Row {
                    id: score
                    spacing: 8
                    Figure { objectName: "runsLabels"; size: 36 }
                    Figure { objectName: "runsWicketSeparatorLabel"; size: 36; color: Theme.quiet; visible: value !== "" }
                    Figure { objectName: "wicketsLabels"; size: 36 }
                }
            }
            Label { objectName: "oversBracesLabels"; height: 40; size: 18; color: Theme.quiet }
            Chip {
                objectName: "currentlyBattingContainers"
                anchors.verticalCenter: parent.verticalCenter
                interactable: false
                isOn: true
                Label { objectName: "inningStateLabel"; anchors.centerIn: parent; size: 14; color: Theme.gold }
            }
        }
        Row {
            spacing: Theme.gap
            Label { objectName: "runRateLabel"; size: 16 }
            Row {
                spacing: 6
                Label { textId: "KVO_C_Loc_9719"; size: 16; color: Theme.quiet }
                Figure { objectName: "extrasLabels"; size: 18 }
                Label { objectName: "extrasDescLabels"; size: 14; color: Theme.quiet }
            }
        }
        Row {
            objectName: "wonContainer"
            spacing: 8
            Icon { name: "emoji_events"; size: 22; color: Theme.gold }
            Label { objectName: "wonLabel"; width: entry.width - 40; size: 16; color: Theme.gold }
        }
        UIFallOfWicketWidget { objectName: "fallOfWickets"; width: parent.width }
    }
}
