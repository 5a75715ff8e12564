import QtQuick

// Each side's chance of winning: the home side's bar in gold from the left, the away side's in red from the right.
Widget {
    Panel { anchors.fill: parent }
    Figure { objectName: "homeLabel"; anchors { left: parent.left; top: parent.top; leftMargin: 14; topMargin: 6 }
height: 26; size: 20; color: Theme.gold }
    Caption { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
height: 20; size: 14; textId: "KVO_C_Loc_9818"; color: Theme.quiet }
    Figure { objectName: "awayLabel"; anchors { right: parent.right; top: parent.top; rightMargin: 14; topMargin: 6 }
height: 26; size: 20; color: Theme.bad; horizontalAlignment: Text.AlignRight }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14; bottomMargin: 12 }
        height: 10
        Rectangle { anchors.fill: parent; radius: 5; color: Theme.sunken }
        // Bars that code fills as sliders do, through `value` between `minimum` and `maximum`.
        Item {
            objectName: "awaySlider"
            property real value; property real minimum: 0; property real maximum: 1
            anchors.fill: parent
            Rectangle { anchors.right: parent.right; height: parent.height; radius: 5; width: parent.width * parent.value; color: Theme.bad }
        }
        Item {
            objectName: "homeSlider"
            property real value; property real minimum: 0; property real maximum: 1
            anchors.fill: parent
            Rectangle { height: parent.height; radius: 5; width: parent.width * parent.value; color: Theme.gold }
        }
    }
}
