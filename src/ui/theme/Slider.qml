import QtQuick

// A value within a range. One that is not interactable is a plain bar.
Group {
    id: slider

    property real value
    property real minimum: 0
    property real maximum: 1
    property bool wholeNumbers: false
    property alias color: bar.color
    readonly property real fillAmount: maximum > minimum ? (value - minimum) / (maximum - minimum) : 0

    implicitWidth: 240
    implicitHeight: interactable ? Theme.touch : 10

    ProgressBar { id: bar; anchors.centerIn: parent; width: slider.width; fillAmount: slider.fillAmount }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: (slider.width - width) * slider.fillAmount
        width: 28; height: 28; radius: 14
        visible: slider.interactable
        color: Theme.text
    }

    MouseArea {
        function follow(mouse) {
            if (!Scene.isInteractable(slider))
                return
            const value = slider.minimum + Math.max(0, Math.min(1, mouse.x / width)) * (slider.maximum - slider.minimum)
            slider.value = slider.wholeNumbers ? Math.round(value) : value
        }

        anchors.fill: parent
        enabled: slider.interactable
        preventStealing: true
        onPressed: mouse => follow(mouse)
        onPositionChanged: mouse => follow(mouse)
    }
}
