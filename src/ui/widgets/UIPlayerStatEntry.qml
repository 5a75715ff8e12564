import QtQuick

// One stat as a line: its name, its number, and a bar in its quality colour. A mark before the name tells its group.
Widget {
    implicitWidth: 220
    implicitHeight: 40

    Row {
        id: marks

        anchors.verticalCenter: name.verticalCenter
        Repeater {
            model: ["sports_cricket", "sports_baseball", "back_hand"]
            Icon { objectName: "statContainers"; name: modelData; size: 16; color: Theme.quiet; width: 20 }
        }
    }
    Label {
        id: name

        objectName: "statName"
        x: 22; y: 2
        width: parent.width - 70
        height: 22
        size: 14
        color: Theme.quiet
    }
    Rectangle {
        objectName: "statBacking"
        anchors { right: parent.right; verticalCenter: name.verticalCenter }
        width: 40; height: 22; radius: 6
        opacity: 0.9

        Figure { objectName: "statValue"; anchors.centerIn: parent; size: 16; color: Theme.night }
    }
    Slider {
        objectName: "slider"
        interactable: false
        anchors { left: name.left; right: parent.right; bottom: parent.bottom; bottomMargin: 4 }
        height: 6
    }
}
