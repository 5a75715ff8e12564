import QtQuick
import QtQuick.Layouts

// One point of a help page: an icon beside its text.
RowLayout {
    property alias icon: mark.name
    property alias textId: body.textId

    Layout.fillWidth: true
    spacing: Theme.gap

    Fill {
        Layout.alignment: Qt.AlignTop
        implicitWidth: 52; implicitHeight: 52
        radius: 26
        color: Theme.raised
        endColor: Theme.sunken
        border.color: Theme.edge

        Icon { id: mark; anchors.centerIn: parent; size: 28; color: Theme.gold }
    }
    Paragraph { id: body; Layout.fillWidth: true; Layout.alignment: Qt.AlignVCenter; size: 17 }
}
