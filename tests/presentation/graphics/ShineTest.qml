import QtQuick

// A club's name that may shine.
Widget {
    anchors.fill: parent

    Label { objectName: "name"; x: 100; y: 100; width: 400; height: 40; size: 28; value: "Harbour Herons" }
}
