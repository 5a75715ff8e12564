import QtQuick

// One strength or weakness of an option, with the way it moves.
Widget {
    implicitWidth: 240
    implicitHeight: 24

    Icon {
        objectName: "arrow"
        width: 20; height: parent.height
        name: "arrow_upward"
        size: 18
    }

    Label {
        objectName: "traitText"
        anchors { left: parent.left; leftMargin: 24; right: parent.right; verticalCenter: parent.verticalCenter }
        size: 14
    }
}
