import QtQuick
import QtQuick.Layouts

// The developer's menu: jumps to screens, the developer's tools and the way back to the title.
PanelDialog {
    childIndex: 60
    titleId: "KVO_Dev_1"
    panelWidth: 900

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        UITeamEmblemWidget { objectName: "uiTeamEmblemWidget"; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
        Caption { textId: "KVO_Dev_2"; size: 18; Layout.fillWidth: true }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 10

        // The current screen's is the one on.
        ToggleGroup { id: screens }
        Repeater {
            model: [["HomeScreen", "KVO_Dev_7"], ["SquadScreen", "KVO_Dev_8"], ["StoreScreen", "KVO_Dev_9"],
                    ["MissionsScreen", "KVO_Dev_10"], ["CareerRoadScreen", "KVO_Dev_11"],
                    ["DebugApperanceScreen", "KVO_Dev_12"]]
            Chip {
                objectName: "screenToggles"
                readonly property string screen: modelData[0]
                tag: "jump" + modelData[0]
                group: screens
                textId: modelData[1]
                width: 200
            }
        }
    }

    Flow {
        objectName: "debugButtonsList"
        Layout.fillWidth: true
        spacing: 10
        Template { UIMenuButtonEntry {} }
    }

    UIMenuDilemmaButtonEntry { objectName: "dilemmaButtonEntry"; visible: false; Layout.fillWidth: true }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Caption { objectName: "versionLabel"; size: 15; color: Theme.quiet; Layout.fillWidth: true }
        Button { objectName: "quitToMainButton"; textId: "KVO_Dev_3"; Layout.preferredWidth: 300 }
    }
}
