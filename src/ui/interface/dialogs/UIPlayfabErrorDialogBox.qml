import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 95
    hasCloseButton: false
    panelWidth: 760
    titleId: "KVO_Dialog_18"

    Icon { Layout.alignment: Qt.AlignHCenter; name: "error_outline"; size: 64; color: Theme.bad }
    Paragraph { Layout.fillWidth: true; size: 17; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_19" }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Math.min(200, details.implicitHeight + 2 * Theme.gap)
        radius: Theme.controlCorner
        color: Theme.sunken
        border.color: Theme.edge
        clip: true

        Column {
            id: details

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: 6

            Label { objectName: "errorHeaderText"; width: parent.width; size: 15; color: Theme.bad; wrapMode: Text.Wrap; maximumLineCount: 2 }
            Paragraph { objectName: "errorText"; width: parent.width; size: 14; color: Theme.quiet; maximumLineCount: 6 }
        }
    }

    Label { objectName: "playfabIDLabel"; Layout.fillWidth: true; size: 14; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
    Button { objectName: "closeButton"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 280; icon: "refresh"; textId: "KVO_Dialog_17" }
}
