import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 40
    titleName: "title"

    Paragraph {
        objectName: "content"
        color: Theme.quiet
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }

    RowLayout {
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gap

        Button { objectName: "cancelButton"; Layout.preferredWidth: 240 }
        Button { objectName: "confirmButton"; kind: "primary"; Layout.preferredWidth: 240 }
    }
}
