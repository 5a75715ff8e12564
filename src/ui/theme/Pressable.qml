import QtQuick

// Anything that can be pressed, without a look of its own. It gives way under the finger.
Group {
    id: control

    // The look alone: a control that looks disabled may still take presses.
    property bool looksInteractable: true
    readonly property bool looksEnabled: interactable && looksInteractable
    readonly property bool isHeld: area.containsPress && visible
    readonly property bool isHovered: area.containsMouse
    property real pressedScale: 0.96
    signal clicked()

    function click() {
        if (!Scene.isInteractable(control))
            return
        Scene.clicked(control)
        clicked()
    }

    scale: isHeld && interactable ? pressedScale : 1
    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: control.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: Scene.pressed(control)
        onClicked: control.click()
    }
}
