import QtQuick
import QtQuick.Layouts

// The three sessions for the chosen player, each with what it gives and costs him.
PanelDialog {
    childIndex: 41
    panelWidth: 1060
    titleId: "KVO_Training_23"

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.margin

        UIPlayerData {
            objectName: "playerData"
            Layout.preferredWidth: 160
            Layout.preferredHeight: 224
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            // In the order of the lengths: short, medium, long.
            Repeater {
                model: 3
                UITrainingScreenSessionEntry { objectName: "sessions"; Layout.fillWidth: true }
            }
        }
    }
}
