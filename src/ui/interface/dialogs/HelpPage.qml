import QtQuick
import QtQuick.Layouts

// A page of help: its points in a column, and a button that closes it.
PanelDialog {
    default property alias points: points.data

    childIndex: 50
    panelWidth: 760

    ColumnLayout { id: points; Layout.fillWidth: true; spacing: Theme.gap }
    Button { objectName: "closeButton"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 220; textId: "KVO_Dialog_12" }
}
