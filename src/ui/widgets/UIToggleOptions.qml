import QtQuick

// An option of a choice whose text and icon turn gold while it is on.
Toggle {
    id: option

    readonly property bool isWidget: true
    property alias textId: label.textId
    property alias icon: glyph.name

    implicitWidth: Math.max(120, row.implicitWidth + 2 * Theme.gap)
    implicitHeight: Theme.touch

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlCorner
        color: option.isOn ? Qt.alpha(Theme.gold, 0.12) : Theme.raised
        border.color: Theme.edge
    }
    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Icon { id: glyph; objectName: "images"; size: 22; visible: name !== "" }
        Heading { id: label; objectName: "text"; size: 18 }
    }
}
