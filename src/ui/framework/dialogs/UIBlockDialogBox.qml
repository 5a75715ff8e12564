import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 30
    titleName: "titleLabel"

    Paragraph { objectName: "contentLabel"; Layout.fillWidth: true; size: 18; horizontalAlignment: Text.AlignHCenter }
    Item { implicitHeight: 4 }
}
