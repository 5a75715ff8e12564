import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 45
    titleId: "KVO_Dialog_46"

    Icon { Layout.alignment: Qt.AlignHCenter; name: "notifications_active"; size: 64; color: Theme.gold }
    Paragraph { Layout.fillWidth: true; size: 17; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_47" }
    Paragraph { objectName: "settingsText"; Layout.fillWidth: true; size: 15; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_48" }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Button { objectName: "closeButton"; Layout.preferredWidth: 240; textId: "KVO_Dialog_29" }
        Button {
            id: accept
            objectName: "acceptButton"
            kind: "primary"
            Layout.preferredWidth: 280
            Heading { objectName: "confirmButtonText"; anchors.centerIn: parent; width: parent.width - Theme.gap; size: 22
                      horizontalAlignment: Text.AlignHCenter; color: accept.contentColor }
        }
    }
}
