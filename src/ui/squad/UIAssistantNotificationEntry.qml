import QtQuick
import QtQuick.Layouts

// One of the assistant's tasks: to do, or done.
Widget {
    implicitWidth: 520
    implicitHeight: 52

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }
    RowLayout {
        objectName: "todoContainer"
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        Icon { name: "radio_button_unchecked"; color: Theme.gold }
        Label { objectName: "todoDescriptionText"; Layout.fillWidth: true }
    }
    RowLayout {
        objectName: "completeContainer"
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        Icon { name: "check_circle"; color: Theme.good }
        Label { objectName: "doneDescriptionText"; color: Theme.quiet; Layout.fillWidth: true }
    }
}
