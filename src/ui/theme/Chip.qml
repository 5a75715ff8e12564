import QtQuick

// A toggle that picks one of a few options.
Toggle {
    id: chip

    property alias text: label.value
    property alias textId: label.textId
    property alias textSize: label.size
    // For a mark after the text.
    property int trailingRoom: 0

    implicitWidth: Math.max(96, label.implicitWidth + 2 * Theme.gap + trailingRoom)
    implicitHeight: Theme.touch
    opacity: looksEnabled ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlCorner
        color: chip.isOn ? Qt.alpha(Theme.gold, 0.16) : chip.isHovered ? Qt.lighter(Theme.raised, 1.15) : Theme.raised
        border { color: chip.isOn ? Theme.gold : Theme.edge; width: chip.isOn ? 2 : 1 }
    }

    Heading {
        id: label

        anchors { fill: parent; leftMargin: 8; rightMargin: 8 + chip.trailingRoom }
        size: 18
        color: chip.isOn ? Theme.gold : Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
}
