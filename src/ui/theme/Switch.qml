import QtQuick

Toggle {
    id: control

    implicitWidth: 64
    implicitHeight: Theme.touch
    opacity: looksEnabled ? 1 : 0.45

    Rectangle {
        anchors.centerIn: parent
        width: 60; height: 32; radius: 16
        color: control.isOn ? Theme.good : Theme.sunken
        border.color: Theme.edge

        Rectangle {
            x: control.isOn ? 32 : 4; y: 4
            width: 24; height: 24; radius: 12
            color: Theme.text
            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
}
