import QtQuick

// The speed of play, one arrow a step.
Widget {
    Button {
        objectName: "speedButton"
        anchors.fill: parent
        Repeater {
            model: ["play_arrow", "fast_forward", "double_arrow"]
            Icon { objectName: "speedLevel"; anchors.centerIn: parent; name: modelData; size: 30; color: Theme.text }
        }
    }
}
