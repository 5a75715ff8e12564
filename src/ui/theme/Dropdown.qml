import QtQuick
import QtQuick.Layouts

// Picks one of a list of options, which opens over everything else.
Pressable {
    id: dropdown

    property var options: []
    // What the closed control reads for each option, where it should read less than the open list; the options
    // themselves when empty.
    property var shownOptions: []
    property var pictures: []
    property int value: 0
    property bool isOpen: false

    component Option: RowLayout {
        property string text
        property string sprite

        spacing: 10
        Picture { visible: sprite !== ""; sprite: parent.sprite; Layout.preferredWidth: 32; Layout.preferredHeight: 24 }
        Label { value: parent.text; Layout.fillWidth: true }
    }

    function canvas() {
        let item = dropdown
        while (item.parent !== Window.contentItem)
            item = item.parent
        return item
    }

    implicitWidth: 260
    implicitHeight: Theme.touch
    opacity: looksEnabled ? 1 : 0.45
    pressedScale: 1
    onClicked: isOpen = true
    onVisibleChanged: isOpen = false

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised; border.color: Theme.edge }

    Option {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.touch }
        text: (dropdown.shownOptions.length > 0 ? dropdown.shownOptions : dropdown.options)[dropdown.value] ?? ""
        sprite: dropdown.pictures[dropdown.value] ?? ""
    }

    Icon { anchors.right: parent.right; width: Theme.touch; height: parent.height; name: "expand_more" }

    Loader {
        active: dropdown.isOpen
        onLoaded: item.parent = dropdown.canvas()

        sourceComponent: Blocker {
            id: overlay

            readonly property point corner: dropdown.mapToItem(parent, 0, dropdown.height + 4)

            onClicked: dropdown.isOpen = false

            Panel {
                x: overlay.corner.x
                y: Math.min(overlay.corner.y, overlay.height - height - Theme.gap)
                width: dropdown.width
                height: Math.min(list.count, 6.5) * Theme.touch + 8

                ListView {
                    id: list

                    anchors { fill: parent; margins: 4 }
                    clip: true
                    model: dropdown.options.length
                    Component.onCompleted: positionViewAtIndex(dropdown.value, ListView.Contain)

                    delegate: Pressable {
                        id: row

                        required property int index

                        tag: "option" + index
                        width: list.width
                        height: Theme.touch
                        onClicked: { dropdown.value = index; dropdown.isOpen = false }

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.controlCorner
                            visible: row.isHovered || row.index === dropdown.value
                            color: Theme.raised
                        }

                        Option {
                            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                            text: dropdown.options[row.index]
                            sprite: dropdown.pictures[row.index] ?? ""
                        }
                    }
                }
            }
        }
    }
}
