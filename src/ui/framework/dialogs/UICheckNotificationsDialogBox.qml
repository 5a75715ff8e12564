import QtQuick
import QtQuick.Layouts

PanelDialog {
    id: root

    childIndex: 20
    titleName: "titleText"

    Rectangle { objectName: "background"; visible: false; parent: root; anchors.fill: parent; z: -1; color: Theme.night; opacity: presence * 0.6 }

    Icon { Layout.alignment: Qt.AlignHCenter; name: "notifications_active"; size: 64; color: Theme.gold }
    Paragraph { objectName: "contentText"; Layout.fillWidth: true; size: 18; horizontalAlignment: Text.AlignHCenter }

    RowLayout {
        objectName: "actionButtons"
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Button { objectName: "closeButton"; Layout.preferredWidth: 240; textId: "KVO_Dialog_29" }
        Button { objectName: "confirmButton"; kind: "primary"; Layout.preferredWidth: 240; textId: "KVO_Dialog_5" }
    }
}
