import QtQuick
import Scene

// A grid of pictures, painted aside as a long list's art is.
Widget {
    anchors.fill: parent

    RecyclingGrid {
        objectName: "grid"
        width: 456; height: 480
        cellWidth: 152; cellHeight: 120

        Widget {
            property bool asynchronousArt: false
            Art { objectName: "flag"; anchors.fill: parent; asynchronous: parent.asynchronousArt }
        }
    }
}
