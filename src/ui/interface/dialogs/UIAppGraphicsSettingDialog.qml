import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 45
    titleId: "KVO_Dialog_120"

    Icon { Layout.alignment: Qt.AlignHCenter; name: "speed"; size: 64; color: Theme.gold }
    Paragraph { Layout.fillWidth: true; size: 17; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_121" }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Button { objectName: "closeButton"; Layout.preferredWidth: 240; textId: "KVO_Dialog_29" }
        Button { objectName: "acceptButton"; kind: "primary"; Layout.preferredWidth: 280; textId: "KVO_Dialog_122" }
    }
}
