import QtQuick

// A panel of the home screen with its quiet title.
Panel {
    default property alias body: room.data
    property alias titleId: title.textId
    property alias title: title.value

    Caption {
        id: title

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 18 }
    }

    Item {
        id: room

        anchors { fill: parent; margins: Theme.margin; topMargin: 18 + 22 + Theme.gap }
    }
}
