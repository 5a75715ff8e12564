import QtQuick

// A line of the score card: the name, how he was out, then four figures.
Widget {
    id: row

    property bool bowlerRow: false

    Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
height: 1; color: Theme.edge }
    Heading { objectName: "name"; anchors { left: parent.left; verticalCenter: parent.verticalCenter }
width: row.bowlerRow ? row.width - 4 * 56 : (row.width - 4 * 56) * 0.45; height: 24; size: 17 }
    Label { objectName: "howOut"; anchors { left: parent.left; leftMargin: (row.width - 4 * 56) * 0.45; verticalCenter: parent.verticalCenter }
width: (row.width - 4 * 56) * 0.55 - 8; height: 20; size: 14; color: Theme.quiet; visible: !row.bowlerRow }
    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        Repeater {
            model: 4
            Figure { objectName: "figure"; width: 56; height: 24; size: 18; horizontalAlignment: Text.AlignRight; color: index === 0 ? Theme.text : Theme.quiet }
        }
    }
}
