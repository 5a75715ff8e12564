import QtQuick
import QtQuick.Layouts

// A listing held against the squad's cards of its position: the listing with its price and buy button, the market's
// prices for the card, and the position's ranking with the listing in its place.
PanelDialog {
    childIndex: 44
    panelWidth: 980
    titleId: "KVO_Market_25"

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 92
        radius: Theme.controlCorner
        color: Qt.alpha(Theme.gold, 0.1)
        border.color: Qt.alpha(Theme.gold, 0.5)

        UIMarketplaceEntry { objectName: "targetPlayerMarketInfo"; anchors { fill: parent; margins: 8 } showsInfo: true }
    }
    UIMarketPriceRangeWidget { objectName: "marketPriceRangeWidget"; Layout.fillWidth: true }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        // The rows name their own figures.
        Caption { textId: "KVO_Market_26"; size: 16; Layout.fillWidth: true }
    }
    // The listing's own place among them.
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 80
        radius: Theme.controlCorner
        color: Theme.raised
        border { color: Theme.gold; width: 2 }

        UIMarketComparePlayerEntry { objectName: "targetPlayerCompareInfo"; anchors { fill: parent; margins: 2 } }
    }
    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: 200

        Column {
            objectName: "teamList"
            width: parent ? parent.width : 0
            spacing: 6

            Template { UIMarketComparePlayerEntry { width: parent ? parent.width : 900; height: 76 } }
        }
    }
}
