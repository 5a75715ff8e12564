import QtQuick

// A card pack that a search may ask for: its card back and its name, ticked or not.
Widget {
    implicitWidth: 170
    implicitHeight: 150

    Toggle {
        id: pick

        objectName: "toggle"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.controlCorner
            color: pick.isOn ? Qt.alpha(Theme.gold, 0.16) : Theme.sunken
            border { color: pick.isOn ? Theme.gold : Theme.edge; width: pick.isOn ? 3 : 1 }
        }
        Picture { objectName: "backings"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } width: 62; height: 86 }
        Label { objectName: "names"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                size: 14; horizontalAlignment: Text.AlignHCenter }
        Icon { anchors { right: parent.right; top: parent.top; margins: 6 } name: "check_circle"; size: 22; color: Theme.gold; visible: pick.isOn }
    }
}
