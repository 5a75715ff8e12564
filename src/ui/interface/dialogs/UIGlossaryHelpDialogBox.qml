import QtQuick

HelpPage {
    titleId: "KVO_Help_113"

    HelpSection { icon: "menu_book"; textId: "KVO_Help_114" }
    HelpSection { icon: "show_chart"; textId: "KVO_Help_115" }
    HelpSection { icon: "equalizer"; textId: "KVO_Help_116" }
}
