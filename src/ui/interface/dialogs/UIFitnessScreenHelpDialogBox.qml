import QtQuick

HelpPage {
    titleId: "KVO_Help_109"

    HelpSection { icon: "favorite"; textId: "KVO_Help_110" }
    HelpSection { icon: "free_breakfast"; textId: "KVO_Help_111" }
    HelpSection { icon: "sort"; textId: "KVO_Help_112" }
}
