import QtQuick
import QtQuick.Layouts

// The card packs of a search, each ticked or not.
PanelDialog {
    childIndex: 46
    panelWidth: 1000
    titleId: "KVO_Market_27"

    ScrollView {
        id: view

        Layout.fillWidth: true
        Layout.preferredHeight: 340

        Flow {
            objectName: "m_filterEntryGrid"
            width: view.width
            spacing: 12

            Template { UIMarketFilterPackEntry {} }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap
        Button { objectName: "m_ClearButton"; icon: "backspace"; textId: "KVO_Market_28"; Layout.preferredWidth: 220 }
        Button { objectName: "confirmButton"; kind: "primary"; textId: "KVO_Market_29"; Layout.preferredWidth: 280 }
    }
}
