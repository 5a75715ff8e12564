import QtQuick
import Scene

// A label that code gives the same text again and again, elements whose properties read otherwise than they were
// written, and values of each kind.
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

    // A value of each kind, declared in the layout and by the toolkit's own types.
    Item {
        objectName: "kinds"
        property bool flag
        property int count
        property real share
        property string word
        property color ink
    }

    Lettering { objectName: "lettering"; y: 80; width: 200; height: 30 }
}
