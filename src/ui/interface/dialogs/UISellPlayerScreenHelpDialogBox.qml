import QtQuick

HelpPage {
    titleId: "KVO_Help_125"

    HelpSection { icon: "sell"; textId: "KVO_Help_126" }
    HelpSection { icon: "schedule"; textId: "KVO_Help_127" }
    HelpSection { icon: "block"; textId: "KVO_Help_128" }
}
