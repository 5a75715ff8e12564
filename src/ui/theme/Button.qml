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
    // The roundness of the backing; half the height makes a round button.
    property real corner: Theme.controlCorner

    // The backing's top and foot, and the colour of what it holds, by its kind; plain while it looks unavailable. Each
    // is a colour of its own rather than a list, so that a button turned available and back, as a list's rows are
    // while they scroll, makes nothing new for the script to sweep up.
    readonly property color topColor: !looksEnabled ? Theme.panelTop
        : kind === "primary" ? Theme.gold : kind === "good" ? Theme.good : kind === "danger" ? kinds.dangerTop : kinds.raisedTop
    readonly property color footColor: !looksEnabled ? Theme.panelTop
        : kind === "primary" ? Theme.deepGold : kind === "good" ? kinds.goodFoot : kind === "danger" ? kinds.dangerFoot : Theme.raised
    readonly property color contentColor: !looksEnabled ? Theme.quiet
        : kind === "primary" ? Theme.ink : kind === "good" ? Theme.night : Theme.text

    QtObject {
        id: kinds

        readonly property color goodFoot: Qt.darker(Theme.good, 1.25)
        readonly property color dangerTop: Qt.darker(Theme.bad, 1.2)
        readonly property color dangerFoot: Qt.darker(Theme.bad, 1.6)
        readonly property color raisedTop: Qt.lighter(Theme.raised, 1.2)
    }

    implicitWidth: text ? Math.max(160, content.implicitWidth + 2 * Theme.margin) : implicitHeight
    implicitHeight: 56

    Fill {
        readonly property real glow: button.isHovered && button.looksEnabled ? 1.1 : 1

        anchors.fill: parent
        visible: button.kind !== "flat" || glow > 1
        radius: button.corner
        color: glow > 1 ? Qt.lighter(button.topColor, glow) : button.topColor
        endColor: glow > 1 ? Qt.lighter(button.footColor, glow) : button.footColor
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
