import QtQuick

// The market's lists by position with every listing of a long search, as the marketplace shows them.
Item {
    anchors.fill: parent

    UIPlayerPositionGridList {
        objectName: "lists"
        anchors { fill: parent; margins: Theme.margin }
        entryType: "UIMarketplaceEntry"
        cellHeight: 84

        UIMarketplaceEntry {}
    }
}
