import QtQuick

// A badge that can pulse, wave or glow.
Widget {
    anchors.fill: parent

    Picture {
        objectName: "badge"
        width: 64; height: 64
        sprite: "Effects/Shine"
        property string effect
        property real pulseTime
        property real animationLength
        property real tailLength
        property real timeScale
        property int pulseDirection
    }
}
