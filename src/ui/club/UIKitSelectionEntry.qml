import QtQuick

// One kit to pick: the shirt, its number, and a padlock with its price, a "new" mark or the home or away tag.
Widget {
    property alias group: toggle.group

    implicitWidth: 150
    implicitHeight: 210

    Toggle {
        id: toggle

        objectName: "selectionToggle"
        anchors.fill: parent

        Item {
            objectName: "innerContainer"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: Theme.corner
                color: toggle.isOn ? Theme.raised : Theme.sunken
                border { color: toggle.isOn ? Theme.gold : Theme.edge; width: toggle.isOn ? 3 : 1 }
            }
            UIKitMakerWidget { objectName: "kitWidget"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } width: 120; height: 120 }
            Label { objectName: "kitIDLabel"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 134 } size: 14; color: Theme.quiet }
            Rectangle {
                objectName: "tagContainer"
                visible: false
                anchors { left: parent.left; top: parent.top; margins: 8 }
                width: tag.implicitWidth + 16; height: 24; radius: 12
                color: Theme.four
                Label { id: tag; objectName: "tagText"; anchors.centerIn: parent; size: 14 }
            }
            Rectangle {
                objectName: "lockedContainer"
                visible: false
                anchors { fill: parent; bottomMargin: 50 }
                radius: Theme.corner
                color: Theme.veil
                Icon { anchors.centerIn: parent; name: "lock"; size: 36; color: Theme.quiet }
            }
            Rectangle {
                objectName: "newContainer"
                visible: false
                anchors { right: parent.right; top: parent.top; margins: 8 }
                width: 14; height: 14; radius: 7
                color: Theme.gold
            }
            UIFinancesButton {
                objectName: "purchaseButton"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
                height: 40
                visible: false
            }
        }
    }
}
