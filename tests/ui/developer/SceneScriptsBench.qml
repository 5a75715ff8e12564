import QtQuick

// A path with a spark on it, a spark that names no path, and a range slider that is mirrored.
Item {
    width: 1280
    height: 720

    Item {
        objectName: "glide"
        Item { x: 100; y: 100; width: 2; height: 2 }
        Item { x: 400; y: 100; width: 2; height: 2 }
        Item { objectName: "end"; x: 400; y: 400; width: 2; height: 2 }
    }
    Rectangle {
        objectName: "spark"
        property string behaviour: "ParticleFollowPath"
        property string pathName: "glide"
        property real time: 1
        property real delayTime: 0
        property string loopType: "None"
        width: 10; height: 10
    }
    Rectangle {
        objectName: "unsetSpark"
        property string behaviour: "ParticleFollowPath"
        property string pathName: "None"
        width: 10; height: 10
    }
    Item {
        objectName: "range"
        property string behaviour: "sliderMM"
        y: 600
        width: 300; height: 48
        RangeSlider { objectName: "MinMaxSlider"; anchors.fill: parent }
    }
}
