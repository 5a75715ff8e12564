import QtQuick
import QtQuick.Layouts

// The developer's fielding layout editor: the cards of a play style beside the places of the current one.
PanelDialog {
    childIndex: 61
    titleId: "KVO_Dev_6"
    panelWidth: 1200

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 500
        spacing: Theme.gap

        EditFieldingSetupLoadout { objectName: "loadoutEditor"; Layout.fillWidth: true; Layout.fillHeight: true }

        ColumnLayout {
            Layout.preferredWidth: 440
            Layout.fillHeight: true
            spacing: 10

            Button { objectName: "newLoadoutButton"; tag: "newLoadout"; icon: "add"; textId: "KVO_Dev_42"; Layout.fillWidth: true }
            ScrollView {
                id: places
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    objectName: "fielders"
                    width: places.width
                    spacing: 6
                    Template { EditFieldingPlayerEntry { width: places.width } }
                }
            }
        }
    }
}
