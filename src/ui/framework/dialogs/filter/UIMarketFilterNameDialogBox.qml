import QtQuick
import QtQuick.Layouts

// A search for one player by a part of the name, with every player whose name holds it.
PanelDialog {
    childIndex: 46
    panelWidth: 860
    titleId: "KVO_Market_36"

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        InputField { objectName: "m_SearchField"; characterLimit: 40; placeholderId: "KVO_Market_37"; Layout.fillWidth: true }
        Button { objectName: "m_ClearButton"; icon: "backspace"; textId: "KVO_Market_28" }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 380

        RecyclingGrid {
            objectName: "m_ResultsList"
            anchors.fill: parent
            cellHeight: 84

            UIMarketFilterNamePlayerEntry {}
        }
        Column {
            objectName: "m_HintText"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 10

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "person_search"; size: 44; color: Theme.quiet }
            Paragraph { width: parent.width; textId: "KVO_Market_37"; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
