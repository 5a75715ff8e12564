import QtQuick

// The batters of one side: the two at the crease or, with the toggle, the whole order. It grows upwards.
Widget {
    id: list

    property int cardHeight: 40

    Panel {
        id: back
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.max(list.height, cards.implicitHeight + 20)
    }
    Column {
        id: cards
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        Repeater {
            model: 11
            UIBatterEntry { objectName: "batterEntry"; width: cards.width; height: list.cardHeight; visible: false }
        }
    }
    UIListToggle { objectName: "displayAllToggle"; anchors { right: back.right; bottom: back.top; rightMargin: 12 } }
}
