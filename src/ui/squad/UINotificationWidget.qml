import QtQuick

// The badge on a button: a counter or an exclamation mark in gold, or a bubble that names what is waiting.
// `notifications` names the kinds that it watches; `displayType` is 0 for a counter, 1 for a mark, 2 for a bubble.
Widget {
    property var notifications: []
    property int displayType: 0

    implicitWidth: 28
    implicitHeight: 28

    Rectangle {
        objectName: "yellowNotificationContainer"
        visible: false
        anchors.centerIn: parent
        width: Math.max(parent.height, counter.implicitWidth + 12); height: parent.height
        radius: height / 2
        color: Theme.gold

        Item {
            objectName: "m_CounterObject"
            anchors.fill: parent

            Figure { id: counter; objectName: "counterLabel"; anchors.centerIn: parent; size: 16; color: Theme.ink }
        }
        Item {
            objectName: "m_ExclamationObject"
            anchors.fill: parent
            visible: false

            Figure { anchors.centerIn: parent; value: "!"; size: 18; color: Theme.ink }
        }
    }
    Rectangle {
        objectName: "notificationBubble"
        visible: false
        anchors { right: parent.right; bottom: parent.top; bottomMargin: 4 }
        width: Math.min(260, bubbleRow.implicitWidth + 2 * Theme.gap); height: 36
        radius: Theme.controlCorner
        color: Theme.gold

        Row {
            id: bubbleRow

            anchors.centerIn: parent
            spacing: 8

            Label { objectName: "notificationLabel"; size: 14; color: Theme.ink; width: Math.min(implicitWidth, 200) }
            Figure { objectName: "notificationBubbleCounter"; size: 16; color: Theme.ink }
        }
    }
}
