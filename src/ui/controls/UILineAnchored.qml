import QtQuick

// A line between the centres of two of its siblings, which follows them.
Rectangle {
    required property Item startingAnchor
    required property Item targetAnchor

    readonly property real dx: targetAnchor.x + targetAnchor.width / 2 - x
    readonly property real dy: targetAnchor.y + targetAnchor.height / 2 - (y + height / 2)

    x: startingAnchor.x + startingAnchor.width / 2
    y: startingAnchor.y + (startingAnchor.height - height) / 2
    width: Math.hypot(dx, dy)
    height: 2
    transformOrigin: Item.Left
    rotation: Math.atan2(dy, dx) * 180 / Math.PI
    antialiasing: true
    color: Theme.quiet
}
