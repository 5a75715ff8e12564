import QtQuick

// A short state on a row, with an icon so that its colour is not the only sign.
Rectangle {
    id: chip

    property alias icon: glyph.name
    property alias textId: label.textId
    property color tint
    // The width at which its word shows whole.
    readonly property real fittedWidth: glyph.size + 3 + label.implicitWidth + 12

    width: parent ? parent.width : 92
    height: 22
    radius: 6
    visible: false
    color: Qt.alpha(tint, 0.18)
    border.color: tint

    Row {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 8)
        spacing: 3

        Icon { id: glyph; size: 14; color: tint }
        Caption { id: label; size: 14; color: Theme.text; width: Math.min(implicitWidth, chip.width - 26) }
    }
}
