import QtQuick

// One kit to pick: the shirt, its number, and a padlock with its price, a "new" mark or the home or away tag. The
// price is a button of its own above the toggle, so that a locked kit, which cannot be picked, can still be bought.
Widget {
    property alias group: toggle.group

    implicitWidth: 200
    implicitHeight: 270

    Item {
        objectName: "innerContainer"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.corner
            color: toggle.isOn ? Theme.raised : Theme.sunken
            border { color: toggle.isOn ? Theme.gold : Theme.edge; width: toggle.isOn ? 3 : 1 }
        }
        UIKitMakerWidget { objectName: "kitWidget"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } width: 160; height: 160 }
        Label { objectName: "kitIDLabel"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 176 } size: 15; color: Theme.quiet }
        Rectangle {
            objectName: "tagContainer"
            visible: false
            anchors { left: parent.left; top: parent.top; margins: 8 }
            width: tag.implicitWidth + 16; height: 26; radius: 13
            color: Theme.four
            Label { id: tag; objectName: "tagText"; anchors.centerIn: parent; size: 14 }
        }
        Rectangle {
            objectName: "lockedContainer"
            visible: false
            anchors { fill: parent; bottomMargin: 70 }
            radius: Theme.corner
            color: Theme.veil
            Icon { anchors.centerIn: parent; name: "lock"; size: 40; color: Theme.quiet }
        }
        Rectangle {
            objectName: "newContainer"
            visible: false
            anchors { right: parent.right; top: parent.top; margins: 8 }
            width: 14; height: 14; radius: 7
            color: Theme.gold
        }
        Toggle {
            id: toggle

            objectName: "selectionToggle"
            anchors.fill: parent
        }
        UIFinancesButton {
            objectName: "purchaseButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            visible: false
        }
    }
}
