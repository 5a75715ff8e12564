import QtQuick

// The batting order, with each batter's mindset to change while the match is played.
Widget {
    id: order

    Panel { anchors.fill: parent }
    Heading { id: title; anchors { left: parent.left; top: parent.top; margins: Theme.gap }
height: 34; size: 28; textId: "KVO_C_Loc_9837" }
    Label { anchors { left: title.right; leftMargin: Theme.gap; verticalCenter: title.verticalCenter }
height: 20; size: 14; color: Theme.quiet; textId: "KVO_C_Loc_9860" }

    Widget {
        objectName: "battingOrderWidget"
        anchors.fill: parent
    Grid {
        anchors { fill: parent; margins: Theme.gap; topMargin: Theme.gap + 46 }
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: 6
        flow: Grid.TopToBottom
        rows: 6
        Repeater {
            model: 11
            UISimBattingPlayerEntry {
                objectName: "entries"
                width: (order.width - 3 * Theme.gap) / 2
                height: Math.max(48, (order.height - 46 - 2 * Theme.gap - 5 * 6) / 6)
            }
        }
    }
    }
}
