import QtQuick

// A picture with a special effect, given by UIEffects: a flag's wave, a glow, or a light that pulses across it.
Picture {
    id: effectPicture

    property string effect
    property real pulseTime
    property real animationLength: 1
    property real tailLength: 0.2
    property real timeScale: 1
    // Radial, vertical or horizontal.
    property int pulseDirection

    readonly property real pulse: animationLength > 0 ? Math.min(pulseTime / animationLength, 1) : 0
    property real wave

    NumberAnimation on wave {
        running: effectPicture.effect !== "" && effectPicture.visible
        from: 0; to: 2 * Math.PI; duration: 2000 / Math.max(effectPicture.timeScale, 0.01); loops: Animation.Infinite
    }

    transform: Rotation {
        origin.x: 0; origin.y: effectPicture.height / 2
        axis { x: 0; y: 1; z: 0 }
        angle: effectPicture.effect === "UI/Flag" ? 8 * Math.sin(effectPicture.wave) : 0
    }

    // The glow: a soft copy behind, breathing.
    Picture {
        z: -1
        visible: effectPicture.effect === "UI/Glow"
        anchors.centerIn: parent
        width: parent.width * 1.25; height: parent.height * 1.25
        sprite: effectPicture.sprite
        color: Qt.rgba(effectPicture.color.r, effectPicture.color.g, effectPicture.color.b,
                       0.3 + 0.2 * Math.sin(effectPicture.wave))
    }

    // The pulse: a band of light with a tail, across or up the picture, or a ring from its middle.
    Item {
        anchors.fill: parent
        clip: true
        visible: effectPicture.effect === "UI/Pulse"

        Rectangle {
            visible: effectPicture.pulseDirection !== 0
            readonly property bool across: effectPicture.pulseDirection === 2
            width: across ? parent.width * Math.max(effectPicture.tailLength, 0.05) : parent.width
            height: across ? parent.height : parent.height * Math.max(effectPicture.tailLength, 0.05)
            x: across ? (parent.width + width) * effectPicture.pulse - width : 0
            y: across ? 0 : parent.height - (parent.height + height) * effectPicture.pulse
            gradient: Gradient {
                orientation: parent.across ? Gradient.Horizontal : Gradient.Vertical
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0.55) }
            }
        }
        Rectangle {
            visible: effectPicture.pulseDirection === 0
            anchors.centerIn: parent
            width: Math.max(parent.width, parent.height) * 1.4 * effectPicture.pulse
            height: width
            radius: width / 2
            color: "transparent"
            border.width: Math.max(2, width * effectPicture.tailLength / 2)
            border.color: Qt.rgba(1, 1, 1, 0.5 * (1 - effectPicture.pulse))
        }
    }
}
