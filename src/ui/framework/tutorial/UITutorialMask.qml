import QtQuick

// A veil over the screen, with a hole over each target of the step. Only the targets take presses.
Widget {
    id: mask

    readonly property var holes: [first.hole, second.hole, third.hole]

    anchors.fill: parent
    onVisibleChanged: if (visible) fadeIn.restart()

    NumberAnimation { id: fadeIn; target: veil; property: "opacity"; from: 0; to: 1; duration: Theme.motion }

    Blocker {}

    Canvas {
        id: veil

        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.fillStyle = Theme.veil
            context.fillRect(0, 0, width, height)
            context.globalCompositeOperation = "destination-out"
            for (const hole of mask.holes) {
                if (!hole.visible || hole.width <= 0)
                    continue
                context.beginPath()
                context.roundedRect(hole.x, hole.y, hole.width, hole.height, Theme.controlCorner, Theme.controlCorner)
                context.fill()
            }
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
    }

    TutorialMaskEntry { id: first; objectName: "maskEntry"; onHoleMoved: veil.requestPaint() }
    TutorialMaskEntry { id: second; objectName: "maskEntry"; onHoleMoved: veil.requestPaint() }
    TutorialMaskEntry { id: third; objectName: "maskEntry"; onHoleMoved: veil.requestPaint() }
}
