import QtQuick

// A cricketer in a player list: his card as a row, and the button that opens his information.
Widget {
    implicitWidth: 620
    implicitHeight: 76

    UIPlayerListRow {
        objectName: "playerData"
        anchors { left: parent.left; right: info.left; rightMargin: 6; top: parent.top; bottom: parent.bottom }
    }
    Button {
        id: info

        objectName: "infoButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Theme.touch; height: Theme.touch
        kind: "flat"
        icon: "info"
    }
}
