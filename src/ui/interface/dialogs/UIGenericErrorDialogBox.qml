import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 40
    titleName: "titleText"

    Icon { Layout.alignment: Qt.AlignHCenter; name: "error_outline"; size: 64; color: Theme.bad }
    Paragraph { objectName: "bodyText"; Layout.fillWidth: true; size: 18; horizontalAlignment: Text.AlignHCenter }

    Button {
        id: retry
        objectName: "retryButton"
        kind: "primary"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 300
        Heading { objectName: "retryButtonText"; anchors.centerIn: parent; width: parent.width - Theme.gap; size: 22
                  horizontalAlignment: Text.AlignHCenter; color: retry.contentColor }
    }
}
