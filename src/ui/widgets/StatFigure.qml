import QtQuick

// One stat as a card shows it: the number over its short name.
Widget {
    id: figure

    property color ink: Theme.text

    implicitWidth: 44
    implicitHeight: 40

    Figure {
        objectName: "statValue"
        width: parent.width
        height: parent.height * 0.6
        horizontalAlignment: Text.AlignHCenter
        size: Math.round(parent.height * 0.5)
        color: figure.ink
    }
    Caption {
        objectName: "statName"
        y: parent.height * 0.6
        anchors.horizontalCenter: parent.horizontalCenter
        size: Math.max(10, Math.round(parent.height * 0.3))
        color: Qt.alpha(figure.ink, 0.75)
    }
}
