import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 96
    panelWidth: 760
    titleId: "KVO_Dialog_20"

    Label { objectName: "headerLabel"; Layout.fillWidth: true; size: 16; color: Theme.bad; horizontalAlignment: Text.AlignHCenter }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Math.min(180, trace.implicitHeight + 2 * Theme.gap)
        radius: Theme.controlCorner
        color: Theme.sunken
        border.color: Theme.edge
        clip: true

        Paragraph { id: trace; objectName: "bodyLabel"; anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                    size: 14; color: Theme.quiet; maximumLineCount: 7 }
    }

    Paragraph { Layout.fillWidth: true; size: 16; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_21" }
    Label { objectName: "playerIDLabel"; Layout.fillWidth: true; size: 14; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Button { objectName: "shareButton"; visible: false; textId: "KVO_Dialog_22" }
        Button { objectName: "resetAccountButton"; kind: "danger"; Layout.preferredWidth: 280; icon: "delete_forever"; textId: "KVO_Dialog_23" }
        Button { objectName: "closeButton"; Layout.preferredWidth: 200; textId: "KVO_Dialog_56" }
    }
}
