import QtQuick
import Scene

// One over of the innings, as the bowler being edited sees it: free for him, held by a bowler (his own marked in
// gold), or closed to him with the reason, his four overs or an over of his next to it.
Widget {
    id: over

    implicitWidth: 150
    implicitHeight: 92

    Panel { anchors.fill: parent; radius: Theme.controlCorner }
    

    // By state: free, held, closed.
    Item {
        objectName: "stateContainers"
        anchors.fill: parent

        Pressable {
            objectName: "assignButton"
            anchors { fill: parent; margins: 4 }

            Rectangle { anchors.fill: parent; radius: Theme.controlCorner - 2; color: "transparent"; border { color: parent.isHovered ? Theme.gold : Theme.edge; width: 2 } }
            Icon { anchors { centerIn: parent; verticalCenterOffset: 8 } name: "add_circle_outline"; size: 30; color: Theme.gold }
        }
    }
    Item {
        objectName: "stateContainers"
        anchors.fill: parent
        visible: false

        Rectangle {
            id: mine

            objectName: "isSelectedContainers"
            anchors.fill: parent
            radius: Theme.controlCorner
            color: Theme.gold
            opacity: 0.9
            visible: false
        }
        Widget {
            objectName: "playerData"
            anchors { left: parent.left; right: free.left; leftMargin: 10; bottom: parent.bottom; bottomMargin: 12 }
            height: 26

            CardText {
                objectName: "m_InitialPlusLastNameLabels"
                anchors.fill: parent
                size: 16
                color: mine.visible ? Theme.ink : Theme.text
                elide: Text.ElideRight
            }
        }
        Button {
            id: free

            objectName: "unassignButton"
            anchors { right: parent.right; top: parent.top; margins: 2 }
            width: 40; height: 40
            kind: "flat"
            icon: "close"
            iconSize: 20
            // Readable on the gold of the bowler's own overs.
            Rectangle { anchors.centerIn: parent; width: 30; height: 30; radius: 15; color: Theme.night; opacity: mine.visible ? 0.35 : 0; z: -1 }
        }
    }
    Item {
        objectName: "stateContainers"
        anchors.fill: parent
        visible: false

        Rectangle { anchors { fill: parent; margins: 4 } radius: Theme.controlCorner - 2; color: Theme.sunken; opacity: 0.7 }
        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 8; rightMargin: 4; bottomMargin: 6 }
            spacing: 0

            Row {
                objectName: "isMaxOversContainers"
                spacing: 4
                Icon { name: "block"; size: 16; color: Theme.bad }
                Caption { textId: "KVO_Order_10"; size: 14; color: Theme.bad; width: Math.min(implicitWidth, over.width - 36); elide: Text.ElideRight }
            }
            Row {
                objectName: "isConsecutiveOverContainers"
                spacing: 4
                Icon { name: "block"; size: 16; color: Theme.bad }
                Caption { textId: "KVO_Order_11"; size: 14; color: Theme.bad; width: Math.min(implicitWidth, over.width - 36); elide: Text.ElideRight }
            }
        }
    }
    Heading { objectName: "overTexts"; anchors { left: parent.left; top: parent.top; leftMargin: 10; topMargin: 6 } size: 15; color: mine.visible ? Theme.ink : Theme.quiet }
}
