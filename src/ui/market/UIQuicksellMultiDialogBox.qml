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
    Button {
        objectName: "m_ConfirmButton"
        kind: "primary"
        icon: "bolt"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 320

        Figure { objectName: "m_ConfirmButtonText"; anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
                 size: 22; color: Theme.ink }
    }
}
