import QtQuick

// A backing tinted by how a change would move a club's confidence.
Widget {
    implicitWidth: 120
    implicitHeight: 40

    Fill { objectName: "colorBacking"; anchors.fill: parent; radius: Theme.controlCorner }
}
