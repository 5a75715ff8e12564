import QtQuick
import Scene

// A label that code gives the same text again and again, and elements whose properties read otherwise than they
// were written.
Widget {
    anchors.fill: parent

    Label { objectName: "score"; value: "0/0" }

    Item {
        objectName: "pane"
        enabled: false
        visible: false

        Item { objectName: "inner" }
    }

    Text { objectName: "caption"; y: 40; text: "Short" }
}
