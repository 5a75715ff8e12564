import QtQuick

// A picker over the blank screen's button, with nothing of its own where the button lies.
Widget {
    x: 0; y: 500
    width: 400; height: 200
    visible: false

    Panel { anchors.fill: parent }
    Button { objectName: "closeButton"; anchors { right: parent.right; top: parent.top } kind: "flat"; icon: "close" }
}
