import QtQuick

// Two buttons for the interface's sounds.
Widget {
    anchors.fill: parent

    Button { objectName: "confirm"; x: 40; y: 40; text: "OK" }
    Button { objectName: "locked"; x: 240; y: 40; interactable: false; text: "No" }
}
