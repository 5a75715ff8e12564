import QtQuick

// The pip of one ball: its runs, a dot, a wicket or the kind of extra.
Widget {
    implicitWidth: 40
    implicitHeight: 40

    Fill { objectName: "backing"; anchors.fill: parent; radius: width / 2 }
    Item {
        objectName: "scoreContainer"
        anchors.fill: parent
        Figure { objectName: "label"; anchors.centerIn: parent; size: 18 }
    }
    Rectangle { objectName: "dotballContainer"; anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: Theme.text }
    Rectangle {
        objectName: "extraContainer"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -8 }
        width: 32; height: 18; radius: 5; color: Theme.night
        Label { objectName: "extraLabel"; anchors.centerIn: parent; size: 14 }
    }
}
