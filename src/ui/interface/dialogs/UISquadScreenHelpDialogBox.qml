import QtQuick

HelpPage {
    titleId: "KVO_Help_129"

    HelpSection { icon: "people"; textId: "KVO_Help_130" }
    HelpSection { icon: "star_half"; textId: "KVO_Help_131" }
    HelpSection { icon: "edit"; textId: "KVO_Help_132" }
}
