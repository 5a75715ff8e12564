import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 45
    titleId: "KVO_Dialog_49"

    Icon { Layout.alignment: Qt.AlignHCenter; name: "group"; size: 64; color: Theme.sky }
    Paragraph { Layout.fillWidth: true; size: 17; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_50" }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Button { objectName: "closeButton"; Layout.preferredWidth: 240; textId: "KVO_Dialog_29" }
        Button { objectName: "confirmButton"; kind: "primary"; Layout.preferredWidth: 240; textId: "KVO_Dialog_51" }
    }
}
