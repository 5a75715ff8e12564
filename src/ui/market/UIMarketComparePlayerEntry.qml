import QtQuick

// A card of the comparison: its place among the cards of its position, and the card as a row.
Widget {
    implicitWidth: 560
    implicitHeight: 76

    Figure {
        id: place

        objectName: "rank"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 52
        size: 22
        color: Theme.quiet
        horizontalAlignment: Text.AlignHCenter
    }
    UIPlayerListRow {
        objectName: "playerData"
        anchors { left: place.right; leftMargin: 8; right: parent.right; top: parent.top; bottom: parent.bottom }
    }
}
