import QtQuick

// One item of an event store: what it is, its price in the event's tokens, and how many are left to buy.
Widget {
    id: item

    implicitWidth: 190
    implicitHeight: 300

    Panel { anchors.fill: parent }

    Item {
        id: look

        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buy.top; margins: 10 }

        // A look for each kind of reward: energy, a badge and tea breaks, a pack, a card.
        Item {
            objectName: "stateContainers"
            property var itemTypes: ["Energy", "Emblem", "Fitness"]
            anchors.fill: parent
            visible: false

            Row {
                anchors.centerIn: parent
                spacing: 6
                Picture { objectName: "miscImage"; width: Math.min(64, look.height); height: width; anchors.verticalCenter: parent.verticalCenter }
                Figure { objectName: "miscAmountText"; size: 24; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        Item {
            objectName: "stateContainers"
            property var itemTypes: ["Pack"]
            anchors.fill: parent
            visible: false
            UIPack { objectName: "packData"; anchors.centerIn: parent; height: Math.min(parent.height, 196); width: height * 0.714 }
        }
        Item {
            objectName: "stateContainers"
            property var itemTypes: ["Player"]
            anchors.fill: parent
            visible: false
            UIPlayerData { objectName: "playerData"; anchors.centerIn: parent; height: Math.min(parent.height, 200); width: height * 0.72 }
        }
    }

    // Once its limit is bought the item is veiled and marked as gone.
    Item {
        objectName: "soldOutContainer"
        visible: false
        anchors { fill: look; margins: -4 }

        Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Qt.alpha(Theme.sunken, 0.72) }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 8, soldOut.implicitWidth + 28); height: 36
            radius: height / 2
            color: Theme.raised
            border.color: Theme.bad
            Label { id: soldOut; anchors.centerIn: parent; width: Math.min(implicitWidth, parent.width - 16); textId: "KVO_Store_108"; size: 16; color: Theme.bad; elide: Text.ElideRight }
        }
    }

    Column {
        id: buy

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        spacing: 6

        Row {
            objectName: "limitContainer"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Icon { name: "shopping_bag"; size: 16; color: Theme.quiet }
            Label { objectName: "limitText"; size: 14; color: Theme.quiet }
        }
        Button {
            id: purchase

            objectName: "purchaseButton"
            width: parent.width; height: Theme.touch
            kind: "primary"

            Figure { objectName: "priceText"; anchors.centerIn: parent; size: 20; color: purchase.contentColor }
        }
    }
}
