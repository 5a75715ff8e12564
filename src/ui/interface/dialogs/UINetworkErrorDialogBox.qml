import QtQuick
import QtQuick.Layouts

PanelDialog {
    id: root

    childIndex: 80
    hasCloseButton: false
    titleId: "KVO_Dialog_13"
    property real spin: 0

    NumberAnimation on spin { from: 0; to: 360; duration: 1400; loops: Animation.Infinite; running: root.visible }

    Icon { Layout.alignment: Qt.AlignHCenter; name: "signal_wifi_off"; size: 72; color: Theme.bad }
    ColumnLayout {
        objectName: "retryingContainer"
        Layout.fillWidth: true
        spacing: Theme.gap

        Paragraph { Layout.fillWidth: true; size: 18; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_14" }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10

            Icon { name: "autorenew"; size: 26; color: Theme.gold; rotation: root.spin }
            Label { size: 17; color: Theme.quiet; textId: "KVO_Dialog_15"; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    ColumnLayout {
        objectName: "buttonsContainer"
        Layout.fillWidth: true
        spacing: Theme.gap

        Paragraph { Layout.fillWidth: true; size: 18; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_16" }
        Button { objectName: "quitButton"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 280; icon: "refresh"; textId: "KVO_Dialog_17" }
    }
}
