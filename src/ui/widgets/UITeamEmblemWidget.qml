import QtQuick

// A club's badge. `imageMode` picks the cut: 0 whole, 1 small, 2 cropped, 3 cropped for the bars.
Widget {
    property int imageMode: 0

    implicitWidth: 96
    implicitHeight: 96

    Picture { objectName: "singleImageEmblem"; anchors.fill: parent }
}
