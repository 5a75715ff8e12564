import QtQuick

// A card of the club's side of the market: its tick where it can be sold at once, the card, what its listing asks or
// has fetched and how long it has left, and the section's one action.
Widget {
    id: entry

    implicitWidth: 1100
    implicitHeight: 76

    CheckBox {
        id: tick

        objectName: "m_QuicksellToggle"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: tick.visible ? 150 : 0
        visible: false

        Figure { objectName: "m_QuicksellPriceText"; anchors { left: parent.left; leftMargin: Theme.touch + 4; verticalCenter: parent.verticalCenter }
                 size: 18; color: Theme.good }
    }
    UIPlayerListRow {
        objectName: "playerData"
        anchors { left: tick.right; leftMargin: tick.visible ? 8 : 0; right: figures.left; rightMargin: Theme.gap; top: parent.top; bottom: parent.bottom }
    }
    Item {
        id: figures

        anchors { right: info.left; rightMargin: 8; top: parent.top; bottom: parent.bottom }
        width: 150

        Column {
            objectName: "minPriceContainer"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: false
            Figure { objectName: "minPriceText"; anchors.right: parent.right; size: 20; color: Theme.gold }
        }
        Column {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 2

            Item {
                objectName: "priceContainer"
                width: 150; height: 26
                visible: false
                Figure { objectName: "priceText"; anchors.fill: parent; size: 20; color: Theme.gold; horizontalAlignment: Text.AlignRight }
            }
            Row {
                objectName: "timeContainer"
                anchors.right: parent.right
                spacing: 4
                visible: false
                Icon { name: "schedule"; size: 15; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
                Caption { objectName: "remainingTime"; size: 15 }
            }
        }
    }
    Button {
        id: info

        objectName: "infoButton"
        // A row without a button of its own, as in the sale of several cards, gives the card its room.
        anchors { right: remove.visible ? remove.left : action.visible ? action.left : parent.right; rightMargin: remove.visible || action.visible ? 8 : 0
                  verticalCenter: parent.verticalCenter }
        width: Theme.touch; height: Theme.touch
        kind: "flat"
        icon: "info"
    }
    Button {
        id: remove

        objectName: "removeButton"
        anchors { right: action.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 150; height: 52
        visible: false
        kind: "danger"
        icon: "undo"
        textId: "KVO_Market_57"
    }
    Button {
        id: action

        objectName: "actionButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 150; height: 52
        kind: "primary"

        Heading { objectName: "actionText"; anchors.centerIn: parent; width: parent.width - 16; size: 20; color: action.contentColor
                horizontalAlignment: Text.AlignHCenter }
    }
}
