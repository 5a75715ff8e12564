import QtQuick
import QtQuick.Layouts

// The quick sale of the ticked cards together: each card with its tick again, their count and total, and the sale.
PanelDialog {
    childIndex: 45
    panelWidth: 1040
    titleName: "m_TitleText"

    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: 380

        Column {
            objectName: "m_PlayerList"
            width: parent ? parent.width : 0
            spacing: 8

            Template { UITransferStatusScreenEntry { width: parent ? parent.width : 980 } }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Figure { objectName: "m_ConfirmButtonText"; size: 26; color: Theme.good }
        Button { objectName: "m_ConfirmButton"; kind: "primary"; icon: "bolt"; textId: "KVO_C_Loc_1305"; Layout.preferredWidth: 300 }
    }
}
