import QtQuick

// An emblem and its number.
Widget {
    implicitWidth: 128
    implicitHeight: 150

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.sunken; border.color: Theme.edge }
    UITeamEmblemWidget { objectName: "emblemWidget"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } width: 100; height: 100 }
    Label { objectName: "emblemIDLabel"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 } size: 14; color: Theme.quiet }
}
