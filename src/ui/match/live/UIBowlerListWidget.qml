import QtQuick

// The bowlers of one side, the latest first: the one bowling or, with the toggle, all of them. It grows upwards.
Widget {
    id: list

    property int cardHeight: 64

    Panel {
        id: back
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.max(list.height, cards.implicitHeight + 20)
    }
    Column {
        id: cards
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10; bottomMargin: Math.max(10, (list.height - list.cardHeight) / 2) }
        Repeater {
            model: 6
            UIBowlerEntry { objectName: "bowlerEntry"; width: cards.width; height: list.cardHeight; visible: false }
        }
    }
    UIListToggle { objectName: "displayAllToggle"; anchors { right: back.right; bottom: back.top; rightMargin: 12 } }
}
