import QtQuick

// A player's fitness: a bar in the colour of his state, with the percentage or the state's name beside it.
Widget {
    implicitWidth: 160
    implicitHeight: 24

    Item {
        objectName: "fitnessContainers"
        anchors.fill: parent

        Icon { id: heart; name: "favorite"; size: 16; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
        Slider {
            objectName: "fitnessBar"
            interactable: false
            anchors { left: heart.right; leftMargin: 6; right: text.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            height: 8
        }
        Figure {
            id: text

            objectName: "fitnessText"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 58
            horizontalAlignment: Text.AlignRight
            size: 15
        }
    }
}
