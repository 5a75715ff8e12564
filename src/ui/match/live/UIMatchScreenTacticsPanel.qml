import QtQuick

// The options of the side's tactics for this match, side by side.
Widget {
    id: panel

    property alias headingId: title.textId

    Heading { id: title; anchors { left: parent.left; top: parent.top }
height: 34; size: 28 }
    Label { anchors { left: title.right; leftMargin: Theme.gap; verticalCenter: title.verticalCenter }
height: 20; size: 14; color: Theme.quiet; textId: "KVO_C_Loc_9861" }

    Widget {
        objectName: "tacticsWidget"
        anchors.fill: parent
    Row {
        id: choosers
        anchors { top: parent.top; topMargin: 46; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap
        Repeater {
            model: 3
            UITacticWidget {
                objectName: "tacticWidget"
                width: Math.min(300, (panel.width - 2 * Theme.gap) / 3)
                height: choosers.height
            }
        }
    }
    }
}
