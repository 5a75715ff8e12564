import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 45
    titleId: "KVO_Dialog_52"

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 4
        Repeater { model: 5; Icon { name: "star"; size: 44; color: Theme.gold } }
    }
    Paragraph { Layout.fillWidth: true; size: 17; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_53" }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Button { objectName: "negativeButton"; Layout.preferredWidth: 260; icon: "forum"; textId: "KVO_Dialog_54" }
        Button { objectName: "positiveButton"; kind: "primary"; Layout.preferredWidth: 260; icon: "star"; textId: "KVO_Dialog_55" }
    }
}
