import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 30
    titleName: "titleLabel"

    Paragraph { objectName: "contentLabel"; Layout.fillWidth: true; size: 18; horizontalAlignment: Text.AlignHCenter }
    Button { objectName: "closeButton"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 200; textId: "KVO_C_Loc_693" }
}
