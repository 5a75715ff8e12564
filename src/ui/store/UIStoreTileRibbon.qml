import QtQuick

// A short mark on a store tile: its sale, its time left, its extra value. A label inside may be named by the tile.
Rectangle {
    id: ribbon

    property string icon
    property string textId
    property color tint: Theme.gold
    default property alias content: line.data

    implicitWidth: line.implicitWidth + 16
    implicitHeight: 28
    radius: 8
    color: Qt.alpha(tint, 0.18)
    border.color: tint

    Row {
        id: line

        anchors.centerIn: parent
        spacing: 4

        Icon { visible: ribbon.icon !== ""; name: ribbon.icon; size: 16; color: ribbon.tint; anchors.verticalCenter: parent.verticalCenter }
        Heading { visible: ribbon.textId !== ""; textId: ribbon.textId; size: 14; color: ribbon.tint; anchors.verticalCenter: parent.verticalCenter }
    }
}
