import QtQuick

// A place of the layout being edited: its number, its position's name, and the positions its zone allows.
Widget {
    implicitWidth: 440
    implicitHeight: 64

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised; border.color: Theme.edge }
    Rectangle {
        x: 10; anchors.verticalCenter: parent.verticalCenter
        width: 36; height: 36; radius: 18
        color: Theme.sunken
        border.color: Theme.edge
        Figure { objectName: "posText"; anchors.centerIn: parent; size: 18 }
    }
    Label {
        objectName: "position"
        x: 56; width: parent.width - 56 - dropdown.width - 20; height: parent.height
        verticalAlignment: Text.AlignVCenter
        size: 15; color: Theme.quiet
        wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
    }
    Dropdown {
        id: dropdown
        objectName: "fieldingPositionDropdown"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        // Room for the longest of the positions' names.
        width: 236
    }
}
