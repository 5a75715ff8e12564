import QtQuick

Toggle {
    id: control

    property alias text: label.value
    property alias textId: label.textId

    implicitWidth: Theme.touch + label.implicitWidth
    implicitHeight: Theme.touch
    opacity: looksEnabled ? 1 : 0.45
    pressedScale: 1

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: 8; width: 28; height: 28; radius: 6
        color: control.isOn ? Theme.good : Theme.sunken
        border.color: Theme.quiet

        Icon { anchors.centerIn: parent; visible: control.isOn; name: "check"; color: Theme.night }
    }

    Label { id: label; anchors { fill: parent; leftMargin: Theme.touch } }
}
