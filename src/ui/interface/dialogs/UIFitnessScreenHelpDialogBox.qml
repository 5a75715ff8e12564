import QtQuick

HelpPage {
    titleId: "KVO_Help_109"

    HelpSection { icon: "favorite"; textId: "KVO_Help_110" }
    HelpSection { icon: "hotel"; textId: "KVO_Help_111" }
    HelpSection { icon: "speed"; textId: "KVO_Help_112" }
}
