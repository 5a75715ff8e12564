import QtQuick

// Every card of a big squad in one scrolling grid, as the squad and market screens show them.
Item {
    anchors.fill: parent

    RecyclingGrid {
        objectName: "cards"
        anchors { fill: parent; margins: Theme.margin }
        cellWidth: 176
        cellHeight: 250
        spacing: Theme.gap

        UIPlayerData {}
    }
}
