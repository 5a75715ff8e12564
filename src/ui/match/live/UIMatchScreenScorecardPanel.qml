import QtQuick

// The score card of an innings: its batters with how each went, its bowlers, the extras and the total.
Widget {
    id: card

    Panel { anchors.fill: parent }

    ToggleGroup { id: sides }

    Row {
        id: tabs
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
        spacing: 8
        Repeater {
            model: 2
            Chip {
                objectName: "inningsToggle"
                group: sides
                width: 240
            }
        }
    }

    Figure { objectName: "totalLabel"; anchors { right: parent.right; top: parent.top; margins: Theme.gap }
height: 40; size: 30; horizontalAlignment: Text.AlignRight }
    Label { objectName: "resultLabel"; anchors { right: parent.right; top: parent.top; topMargin: Theme.gap + 40; rightMargin: Theme.gap }
width: 420; height: 20; size: 15; color: Theme.gold; horizontalAlignment: Text.AlignRight }

    component Header: Row {
        property var names
        property real nameWidth
        height: 24
        Caption { width: nameWidth; height: 24; size: 14; textId: names[0]; color: Theme.quiet }
        Repeater { model: names.slice(1); Caption { width: 56; height: 24; size: 14; textId: modelData; color: Theme.quiet; horizontalAlignment: Text.AlignRight } }
    }

    Row {
        anchors { fill: parent; margins: Theme.gap; topMargin: Theme.gap + 72 }
        spacing: Theme.margin

        Column {
            id: batting
            width: (parent.width - Theme.margin) * 0.58
            spacing: 0
            Header { names: ["KVO_C_Loc_9850", "KVO_C_Loc_9852", "KVO_C_Loc_9853", "KVO_C_Loc_9854", "KVO_C_Loc_9855"]; nameWidth: batting.width - 4 * 56 }
            Repeater {
                model: 11
                UIMatchScoreCardRow { objectName: "batterRow"; width: batting.width; height: Math.max(24, (card.height - 150) / 12) }
            }
            Label { objectName: "extrasLabel"; width: parent.width; height: 24; size: 14; color: Theme.quiet }
        }

        Column {
            id: bowling
            width: (parent.width - Theme.margin) * 0.42
            Header { names: ["KVO_C_Loc_9851", "KVO_C_Loc_9856", "KVO_C_Loc_9857", "KVO_C_Loc_9852", "KVO_C_Loc_9858"]; nameWidth: bowling.width - 4 * 56 }
            Repeater {
                model: 8
                UIMatchScoreCardRow { objectName: "bowlerRow"; width: bowling.width; height: Math.max(24, (card.height - 150) / 12); bowlerRow: true }
            }
        }
    }

    Label { objectName: "scorecardEmpty"; anchors.centerIn: parent; width: 420; height: 24; horizontalAlignment: Text.AlignHCenter; textId: "KVO_C_Loc_9859"; color: Theme.quiet }
}
