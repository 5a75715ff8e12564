import QtQuick

// The prices at which a card is listed on the market: none yet, one price, or a lowest and a highest.
Widget {
    implicitWidth: 420
    implicitHeight: 44

    Row {
        objectName: "marketRangeTypeContainers"
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        visible: false

        Icon { name: "info"; size: 18; color: Theme.quiet }
        Label { textId: "KVO_C_Loc_27025"; size: 14; color: Theme.quiet }
    }
    Row {
        objectName: "marketRangeTypeContainers"
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        visible: false

        Label { textId: "KVO_C_Loc_27026"; size: 14; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
        Figure { objectName: "singlePrice"; size: 20 }
    }
    Row {
        objectName: "marketRangeTypeContainers"
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        visible: false

        Label { textId: "KVO_C_Loc_27027"; size: 14; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
        Figure { objectName: "minPrice"; size: 20 }
        Label { value: "–"; size: 16; anchors.verticalCenter: parent.verticalCenter }
        Figure { objectName: "maxPrice"; size: 20 }
    }
}
