import QtQuick

// The speed of play: one arrow a step, and how many times as fast as normal it plays.
Widget {
    Button {
        objectName: "speedButton"
        anchors.fill: parent
        Repeater {
            model: ["play_arrow", "fast_forward", "double_arrow"]
            // A repeated icon can be left without a parent for a moment: it centres on its holder without reading its edges.
            Icon { objectName: "speedLevel"; anchors { centerIn: parent; verticalCenterOffset: -8 }
name: modelData; size: 28; color: Theme.text }
        }
        Caption { objectName: "speedLabel"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
height: 18; size: 14; color: Theme.gold }
    }
}
