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
        icon: "refresh"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 300
        Heading { objectName: "retryButtonText"; anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 64; rightMargin: Theme.gap }
                  size: 22; color: retry.contentColor }
    }
}
