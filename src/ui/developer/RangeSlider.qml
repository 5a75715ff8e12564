import QtQuick

// A range within a range, with a handle for each end. A press moves the nearer handle; neither passes the other.
Group {
    id: slider

    property real first: 0
    property real second: 1
    property real minimum: 0
    property real maximum: 1
    readonly property real span: maximum > minimum ? maximum - minimum : 1
    property int held: -1

    implicitWidth: 240
    implicitHeight: Theme.touch

    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 10; radius: 5; color: Theme.sunken }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: slider.width * (slider.first - slider.minimum) / slider.span
        width: slider.width * (slider.second - slider.first) / slider.span
        height: 10; radius: 5
        color: Theme.gold
    }
    Repeater {
        model: 2
        Rectangle {
            readonly property real value: index === 0 ? slider.first : slider.second
            y: (slider.height - height) / 2
            x: (slider.width - width) * (value - slider.minimum) / slider.span
            width: 28; height: 28; radius: 14
            color: Theme.text
        }
    }

    MouseArea {
        function valueAt(mouse) {
            return slider.minimum + Math.max(0, Math.min(1, mouse.x / width)) * slider.span
        }
        function follow(mouse) {
            if (!Scene.isInteractable(slider))
                return
            const value = valueAt(mouse)
            if (slider.held === 0)
                slider.first = Math.min(value, slider.second)
            else
                slider.second = Math.max(value, slider.first)
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            const value = valueAt(mouse)
            slider.held = Math.abs(value - slider.first) <= Math.abs(value - slider.second) ? 0 : 1
            follow(mouse)
        }
        onPositionChanged: mouse => follow(mouse)
        onReleased: slider.held = -1
    }
}
