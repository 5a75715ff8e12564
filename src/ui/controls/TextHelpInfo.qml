import QtQuick

// A question mark that opens a few sentences. Give it a `z` above whatever they may cover.
Widget {
    id: help

    property alias textId: info.textId
    property int panelWidth: 360
    property bool opensLeft
    property bool opensUp

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Pressable {
        objectName: "openButton"
        anchors.fill: parent

        Icon { anchors.centerIn: parent; name: "help_outline"; size: 28; color: panel.visible ? Theme.gold : Theme.quiet }
    }

    Panel {
        id: panel

        objectName: "openPanel"
        x: help.opensLeft ? help.width - width : 0
        y: help.opensUp ? -height : help.height
        width: help.panelWidth
        height: info.height + 2 * Theme.gap
        color: Theme.raised

        Paragraph { id: info; objectName: "infoText"; x: Theme.gap; y: Theme.gap; width: parent.width - 2 * Theme.gap }
    }
}
