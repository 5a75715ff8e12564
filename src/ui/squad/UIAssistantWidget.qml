import QtQuick

// The assistant's summary: the tasks and the suggestions still open, and the way to see them.
Widget {
    implicitWidth: 360
    implicitHeight: 112

    Panel { anchors.fill: parent }
    Column {
        anchors { left: parent.left; right: viewButton.left; verticalCenter: parent.verticalCenter; margins: Theme.gap }
        spacing: 6

        Label { objectName: "taskLabel"; width: parent.width }
        Label { objectName: "suggestionsLabel"; width: parent.width; color: Theme.quiet }
    }
    Button {
        id: viewButton

        objectName: "viewButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
        width: Theme.touch; height: Theme.touch
        kind: "flat"
        icon: "chevron_right"
    }
}
