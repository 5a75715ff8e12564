import QtQuick

// Reports presses, drags, pinches and the wheel to code.
PinchArea {
    id: area

    property real pointerX
    property real pointerY
    property real zoomFactor: 1
    property bool interactable: true
    signal down()
    signal up()
    signal tap()
    signal beginDrag()
    signal dragMove()
    signal endDrag()
    signal zoom()

    function zoomBy(factor) { zoomFactor = factor; zoom() }

    onPinchUpdated: pinch => zoomBy(pinch.scale / pinch.previousScale)

    MouseArea {
        readonly property int dragThreshold: 10
        property point start
        property bool isDragging: false

        function follow(mouse) { area.pointerX = mouse.x; area.pointerY = mouse.y }
        function finish(mayTap) {
            const wasDragging = isDragging
            isDragging = false
            area.up()
            if (wasDragging)
                area.endDrag()
            else if (mayTap)
                area.tap()
        }

        anchors.fill: parent
        enabled: area.interactable
        preventStealing: true
        onPressed: mouse => { follow(mouse); start = Qt.point(mouse.x, mouse.y); area.down() }
        onPositionChanged: mouse => {
            follow(mouse)
            if (!isDragging && Math.hypot(mouse.x - start.x, mouse.y - start.y) > dragThreshold) {
                isDragging = true
                area.beginDrag()
            }
            if (isDragging)
                area.dragMove()
        }
        onReleased: mouse => { follow(mouse); finish(true) }
        onCanceled: finish(false)
        onWheel: wheel => area.zoomBy(Math.pow(1.1, wheel.angleDelta.y / 120))
    }
}
