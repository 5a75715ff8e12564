import QtQuick
import Scene

// A grid whose entry is not an item.
Widget {
    anchors.fill: parent

    RecyclingGrid {
        objectName: "grid"
        width: 456; height: 240
        cellWidth: 152; cellHeight: 120

        QtObject {}
    }
}
