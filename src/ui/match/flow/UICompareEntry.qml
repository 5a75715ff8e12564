import QtQuick

// One figure of both clubs, with a gold mark beside the better.
Widget {
    id: entry
    property string textId

    implicitWidth: 560
    implicitHeight: 40

    Rectangle { anchors.fill: parent; radius: 8; color: Theme.raised; opacity: 0.55 }
    Row {
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 8
        Figure { objectName: "values"; width: 80; size: 22; horizontalAlignment: Text.AlignLeft }
        Icon { objectName: "containers"; name: "arrow_left"; size: 24; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
    }
    Label { textId: entry.textId; anchors.centerIn: parent; width: parent.width - 260; size: 15; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
    Row {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 8
        layoutDirection: Qt.RightToLeft
        Figure { objectName: "values"; width: 80; size: 22; horizontalAlignment: Text.AlignRight }
        Icon { objectName: "containers"; name: "arrow_right"; size: 24; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
    }
}
