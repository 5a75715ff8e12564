import QtQuick

// What the captain adds to one stat category of a player, shown only when he adds something.
Widget {
    property alias categoryId: category.textId

    implicitWidth: 92
    implicitHeight: 44

    Rectangle {
        objectName: "container"
        anchors.fill: parent
        radius: Theme.controlCorner
        color: Theme.sunken
        border.color: Theme.good

        Column {
            anchors.centerIn: parent
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                Figure { text: "+"; size: 18; color: Theme.good }
                Figure { objectName: "boost"; size: 18; color: Theme.good }
            }
            Caption { id: category; anchors.horizontalCenter: parent.horizontalCenter; size: 14; width: 84; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
        }
    }
}
