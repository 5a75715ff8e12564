import QtQuick

// One past result: L, D or W on its colour.
Widget {
    implicitWidth: 34
    implicitHeight: 34
    Rectangle { objectName: "stateContainers"; anchors.fill: parent; radius: 8; color: Theme.bad
                Figure { value: "L"; anchors.centerIn: parent; size: 18; color: Theme.night } }
    Rectangle { objectName: "stateContainers"; anchors.fill: parent; radius: 8; color: Theme.quiet
                Figure { value: "D"; anchors.centerIn: parent; size: 18; color: Theme.night } }
    Rectangle { objectName: "stateContainers"; anchors.fill: parent; radius: 8; color: Theme.good
                Figure { value: "W"; anchors.centerIn: parent; size: 18; color: Theme.night } }
}
