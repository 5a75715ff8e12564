import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 45
    titleName: "title"
    panelWidth: 720

    Icon { Layout.alignment: Qt.AlignHCenter; name: "privacy_tip"; size: 60; color: Theme.sky }
    Paragraph { objectName: "text"; Layout.fillWidth: true; size: 17; horizontalAlignment: Text.AlignHCenter }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Button {
            id: cancel
            objectName: "cancelButton"
            Layout.preferredWidth: 260
            Heading { objectName: "cancelLabel"; anchors.centerIn: parent; width: parent.width - Theme.gap; size: 22
                      horizontalAlignment: Text.AlignHCenter; color: cancel.contentColor; textId: "KVO_C_Loc_458" }
        }
        Button {
            id: confirm
            objectName: "confirmButton"
            kind: "primary"
            Layout.preferredWidth: 260
            Heading { objectName: "confirmLabel"; anchors.centerIn: parent; width: parent.width - Theme.gap; size: 22
                      horizontalAlignment: Text.AlignHCenter; color: confirm.contentColor }
        }
    }
}
