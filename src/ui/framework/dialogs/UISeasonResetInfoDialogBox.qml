import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 20
    titleId: "KVO_Dialog_7"
    panelWidth: 720

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin

        SeasonBadge { numberName: "currentSeasonIterationText"; labelId: "KVO_Dialog_8"; isNext: false }
        Icon { name: "arrow_forward"; size: 40; color: Theme.gold }
        SeasonBadge { numberName: "nextSeasonIterationText"; labelId: "KVO_Dialog_9"; isNext: true }
    }

    Paragraph { Layout.fillWidth: true; size: 17; textId: "KVO_Dialog_10" }
    Paragraph { Layout.fillWidth: true; size: 17; textId: "KVO_Dialog_11" }
    Button { objectName: "closeButton"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; textId: "KVO_Dialog_12" }
}
