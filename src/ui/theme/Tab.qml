import QtQuick
import QtQuick.Layouts

// A toggle that picks a page, marked by a gold line.
Toggle {
    id: tab

    property alias text: label.value
    property alias textId: label.textId
    property string icon
    property bool lineAtTop: false
    readonly property color contentColor: isOn ? Theme.gold : isHovered ? Theme.text : Theme.quiet

    implicitWidth: content.implicitWidth + 2 * Theme.margin
    implicitHeight: Theme.touch
    opacity: looksEnabled ? 1 : 0.45
    pressedScale: 1

    RowLayout {
        id: content

        anchors.centerIn: parent
        width: Math.min(implicitWidth, tab.width - 8)
        spacing: 10

        Icon { visible: tab.icon !== ""; name: tab.icon; size: 26; color: tab.contentColor }
        // Without room for its label even shrunk, a tab with an icon shows the icon alone rather than a stub of text.
        Heading {
            id: label

            visible: tab.icon === "" || tab.width - 8 >= implicitWidth * 0.7 + 36
            size: 20
            color: tab.contentColor
            Layout.fillWidth: true
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: tab.lineAtTop ? 0 : tab.height - height
        width: tab.isOn ? tab.width : 0
        height: 3
        color: Theme.gold
        Behavior on width { NumberAnimation { duration: Theme.motion; easing.type: Easing.OutCubic } }
    }
}
