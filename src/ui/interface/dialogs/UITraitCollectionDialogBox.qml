import QtQuick

HelpPage {
    titleId: "KVO_Help_145"

    HelpSection { icon: "auto_awesome"; textId: "KVO_Help_146" }
    HelpSection { icon: "category"; textId: "KVO_Help_147" }
    HelpSection { icon: "search"; textId: "KVO_Help_148" }
}
