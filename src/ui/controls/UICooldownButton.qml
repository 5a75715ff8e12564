import QtQuick

// While it cools down, the seconds that are left take the place of its icon or text.
Widget {
    id: control

    property real cooldownSeconds: 10
    property bool inCooldown
    property string icon: "refresh"
    property alias textId: button.textId

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Button { id: button; objectName: "button"; anchors.fill: parent; icon: control.icon; interactable: !control.inCooldown }

    Rectangle {
        anchors.fill: parent
        visible: control.inCooldown
        radius: Theme.controlCorner
        color: Theme.panelTop
        border.color: Theme.edge

        Figure { objectName: "cooldownText"; anchors.centerIn: parent; color: Theme.quiet }
    }
}
