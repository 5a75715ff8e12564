import QtQuick

// A cricketer's preferred position: a dot in its colour, its short form and its name.
Widget {
    implicitWidth: 220
    implicitHeight: 28

    Row {
        anchors.fill: parent
        spacing: 8

        Rectangle { objectName: "positionColor"; width: 14; height: 14; radius: 7; anchors.verticalCenter: parent.verticalCenter }
        Heading { objectName: "preferredPositionShorthand"; height: parent.height; size: 18 }
        Caption { objectName: "preferredPosition"; height: parent.height; size: 14; color: Theme.quiet }
    }
}
