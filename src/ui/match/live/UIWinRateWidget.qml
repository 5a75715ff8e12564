import QtQuick

// The player's chance of winning against the opponent's, on one bar: gold from the left, red from the right.
Widget {
    id: widget

    implicitWidth: 320
    implicitHeight: 56

    Motion { id: motion; objectName: "animator"; defaultState: "Reveal"; durations: ({ Reveal: 0.4 }) }
    Figure { objectName: "playerWinRate"; anchors { left: parent.left; top: parent.top } height: 26; size: 20; color: Theme.gold
             scale: 1 + 0.15 * (1 - motion.at("Reveal", 1)) }
    Figure { objectName: "opponentWinRate"; anchors { right: parent.right; top: parent.top } height: 26; size: 20; color: Theme.bad
             horizontalAlignment: Text.AlignRight; scale: 1 + 0.15 * (1 - motion.at("Reveal", 1)) }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 6 }
        height: 10
        Rectangle { anchors.fill: parent; radius: 5; color: Theme.bad }
        Item {
            objectName: "slider"
            property real value; property real minimum: 0; property real maximum: 1
            anchors.fill: parent
            Rectangle { height: parent.height; radius: 5; width: parent.width * parent.value; color: Theme.gold }
        }
    }
}
