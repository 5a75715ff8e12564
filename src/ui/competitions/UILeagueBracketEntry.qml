import QtQuick

// One bar of the points zones: the zone's name and the points that it takes, edged when the club stands in it.
Widget {
    implicitWidth: 120
    implicitHeight: 120

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }
    Rectangle {
        objectName: "isCurrentBracketContainer"
        anchors.fill: parent
        radius: Theme.controlCorner
        color: "transparent"
        border.color: Theme.gold
        border.width: 2
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        spacing: 2

        Caption { objectName: "headerLabel"; size: 14; anchors.horizontalCenter: parent.horizontalCenter }
        Figure { objectName: "pointsLabel"; size: 16; color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
