import QtQuick

// A big squad's lists by position, one position at a time, as the squad screen's tabs show them.
Item {
    anchors.fill: parent

    UIPlayerPositionGridList {
        objectName: "lists"
        anchors { fill: parent; margins: Theme.margin }
        cellHeight: 84

        UIPlayerInfoEntry {}
    }
}
