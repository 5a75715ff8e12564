import QtQuick

// Influence, energy or tea breaks: a pile that grows with the amount, the amount, its marks and its price.
Widget {
    id: tile

    // Marks that wrap to a second line take their room from the pile, never from the price.
    readonly property real pileSize: Math.max(48, Math.min(100, height - 196 - Math.max(0, ribbons.height - 28)))

    implicitWidth: 230
    implicitHeight: 300

    Panel { anchors.fill: parent }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 4

        Heading { objectName: "headerLabel"; width: parent.width; size: 20; elide: Text.ElideRight; horizontalAlignment: Text.AlignHCenter }
        Picture { objectName: "iconImage"; anchors.horizontalCenter: parent.horizontalCenter; width: tile.pileSize; height: tile.pileSize }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Label { objectName: "preSaleCurrencyLabels"; size: 15; color: Theme.quiet; font.strikeout: true; visible: false; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "rewardCurrencyLabels"; size: 26; anchors.verticalCenter: parent.verticalCenter }
        }
        Flow {
            id: ribbons
            width: parent.width
            spacing: 6
            UIStoreTileRibbon {
                objectName: "extraValueContainers"; tint: Theme.sky; visible: false
                Figure { objectName: "extraValueLabels"; size: 14; color: Theme.sky }
            }
            UIStoreTileRibbon { objectName: "bestValueContainers"; textId: "KVO_Store_81"; visible: false }
            UIStoreTileRibbon { objectName: "mostPopularContainers"; textId: "KVO_Store_82"; visible: false }
            UIStoreTileRibbon {
                objectName: "saleContainers"; icon: "local_offer"; tint: Theme.bad; visible: false
                Figure { objectName: "saleTimeLabels"; size: 14; color: Theme.bad }
            }
        }
    }

    UIFinancesButton {
        objectName: "financesButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
    }
}
