import QtQuick

// A kit and its number.
Widget {
    implicitWidth: 128
    implicitHeight: 150

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.sunken; border.color: Theme.edge }
    UIKitMakerWidget { objectName: "kitWidget"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 } width: 110; height: 110 }
    Label { objectName: "kitIDLabel"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 } size: 14; color: Theme.quiet }
}
