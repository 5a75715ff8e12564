import QtQuick

// One of a club's stats as a bar under its name, with its value and ceiling.
Widget {
    implicitWidth: 320
    implicitHeight: 52

    Label { objectName: "statName"; anchors { left: parent.left; top: parent.top } width: parent.width - figures.width; elide: Text.ElideRight }
    Row {
        id: figures

        anchors { right: parent.right; top: parent.top }
        Figure { objectName: "statValue"; size: 18 }
        Figure { objectName: "maxStatValue"; size: 18; color: Theme.quiet }
    }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 14

        Slider { objectName: "slider"; anchors { left: parent.left; top: parent.top; bottom: parent.bottom } width: parent.width; interactable: false }
    }
}
