import QtQuick

// Bat or bowl first, heads or tails. The toggle opens the choices; closing them saves.
Widget {
    id: root

    // Which edge of the toggle the open choices line up with: centred under it, or flush with its right edge where
    // the toggle sits by the window's right edge.
    property int panelEdge: Qt.AlignHCenter
    // Under the toggle, where what is above it must stay in view, as the opponent's ratings above the lobby's toss.
    property bool opensBelow: false

    implicitWidth: 220
    implicitHeight: Theme.touch

    Chip {
        id: toggle

        objectName: "m_PreferencesWidgetToggle"
        anchors.fill: parent
        trailingRoom: 40
        textId: "KVO_Home_20"

        Icon { objectName: "battingIcon"; name: "sports_cricket"; size: 24; color: Theme.gold
               anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter } }
        Icon { objectName: "bowlingIcon"; name: "sports_baseball"; size: 24; color: Theme.sky
               anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter } }
    }

    // A tap anywhere else closes the open choices, which saves them.
    Item {
        parent: toggle.isOn && root.Window.contentItem ? root.Window.contentItem : root
        anchors.fill: parent
        visible: toggle.isOn
        z: 1000
        MouseArea {
            anchors.fill: parent
            onPressed: mouse => {
                const inside = (item) => {
                    const p = mapToItem(item, mouse.x, mouse.y)
                    return p.x >= 0 && p.y >= 0 && p.x < item.width && p.y < item.height
                }
                mouse.accepted = !inside(choicesPanel) && !inside(toggle)
                if (mouse.accepted)
                    toggle.isOn = false
            }
        }
    }

    Panel {
        id: choicesPanel
        visible: toggle.isOn
        x: root.panelEdge === Qt.AlignRight ? root.width - width : (root.width - width) / 2
        y: root.opensBelow ? root.height + 8 : -height - 8
        width: 360
        height: choices.implicitHeight + 2 * Theme.gap
        z: 10

        Column {
            id: choices

            anchors { fill: parent; margins: Theme.gap }
            spacing: 10

            Row {
                spacing: 10
                ToggleGroup { id: order }
                Chip { objectName: "battingToggle"; group: order; width: 159; textId: "KVO_Home_21" }
                Chip { objectName: "bowlingToggle"; group: order; width: 159; textId: "KVO_Home_22" }
            }
            Row {
                spacing: 10
                ToggleGroup { id: coin }
                Chip { objectName: "headsToggle"; group: coin; width: 159; textId: "KVO_Home_23" }
                Chip { objectName: "tailsToggle"; group: coin; width: 159; textId: "KVO_Home_24" }
            }
        }
    }
}
