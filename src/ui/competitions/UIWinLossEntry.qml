import QtQuick

// A result in one letter, in a small round mark.
Widget {
    implicitWidth: 28
    implicitHeight: 28

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.raised }
    Figure { objectName: "label"; anchors.centerIn: parent; size: 15 }
}
