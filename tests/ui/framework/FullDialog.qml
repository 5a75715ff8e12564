import QtQuick

PanelDialog {
    childIndex: 5
    hideBackgroundOnShow: true
    titleId: "KVO_C_Loc_7"

    Paragraph { value: "It hides the screen." }
}
