import QtQuick

// Keeps presses and the wheel from whatever lies under it.
MouseArea {
    anchors.fill: parent
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
