import QtQuick
import QtQuick.Layouts

// What a career tier pays, table by table.
PanelDialog {
    titleId: "KVO_Home_76"
    panelWidth: 860
    childIndex: 35

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Dropdown { objectName: "tiersDropdown"; Layout.preferredWidth: 240 }
        Chip { objectName: "currentTierContainers"; textId: "KVO_Home_77"; interactable: false; isOn: true }
        Item { Layout.fillWidth: true }
    }

    RowLayout {
        spacing: 10
        Layout.fillWidth: true

        ToggleGroup { id: modes }
        Chip { objectName: "toggles"; group: modes; textId: "KVO_Home_78"; Layout.fillWidth: true }
        Chip { objectName: "toggles"; group: modes; textId: "KVO_Home_79"; Layout.fillWidth: true }
        Chip { objectName: "toggles"; group: modes; textId: "KVO_Home_80"; Layout.fillWidth: true }
    }

    Widget {
        objectName: "tierList"
        Layout.fillWidth: true
        implicitHeight: 360

        ScrollView {
            anchors.fill: parent

            Column {
                objectName: "entryList"
                width: parent ? parent.width : 0
                spacing: 8
                Template { UIRewardsPerTierEntry { width: 812 } }
            }
        }
    }
}
