import QtQuick

// Bat or bowl first, heads or tails. The toggle opens the choices; closing them saves.
Widget {
    id: root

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

    Panel {
        visible: toggle.isOn
        anchors { bottom: parent.top; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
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
