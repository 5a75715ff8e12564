import QtQuick
import QtQuick.Layouts

// A button with a text, an icon or both.
Pressable {
    id: button

    // "primary" for the one main action of a screen, "secondary", "good", "danger", or "flat" for no backing.
    property string kind: "secondary"
    property alias text: label.value
    property alias textId: label.textId
    property alias textSize: label.size
    property string icon
    property int iconSize: 26

    readonly property var look: !looksEnabled ? [Theme.panelTop, Theme.panelTop, Theme.quiet]
        : kind === "primary" ? [Theme.gold, Theme.deepGold, Theme.ink]
        : kind === "good" ? [Theme.good, Qt.darker(Theme.good, 1.25), Theme.night]
        : kind === "danger" ? [Qt.darker(Theme.bad, 1.2), Qt.darker(Theme.bad, 1.6), Theme.text]
        : [Qt.lighter(Theme.raised, 1.2), Theme.raised, Theme.text]
    readonly property color contentColor: look[2]

    implicitWidth: text ? Math.max(160, content.implicitWidth + 2 * Theme.margin) : implicitHeight
    implicitHeight: 56

    Fill {
        readonly property real glow: button.isHovered && button.looksEnabled ? 1.1 : 1

        anchors.fill: parent
        visible: button.kind !== "flat" || glow > 1
        radius: Theme.controlCorner
        color: Qt.lighter(button.look[0], glow)
        endColor: Qt.lighter(button.look[1], glow)
        border.color: Theme.edge
    }

    RowLayout {
        id: content

        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - (button.text ? Theme.gap : 0))
        spacing: 8

        Icon { visible: button.icon !== ""; name: button.icon; size: button.iconSize; color: button.contentColor }
        Heading { id: label; visible: value !== ""; size: 22; color: button.contentColor; Layout.fillWidth: true }
    }
}
