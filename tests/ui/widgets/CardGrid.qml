import QtQuick

// A squad's cards in one scrolling grid, as the squad and market screens show a long list.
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
