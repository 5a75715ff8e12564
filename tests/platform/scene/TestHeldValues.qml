import QtQuick
import Scene

// A label that code gives the same text again and again.
Widget {
    anchors.fill: parent

    Label { objectName: "score"; value: "0/0" }
}
