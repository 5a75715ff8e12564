import QtQuick

HelpPage {
    titleId: "KVO_Help_117"

    HelpSection { icon: "search"; textId: "KVO_Help_118" }
    HelpSection { icon: "compare_arrows"; textId: "KVO_Help_119" }
    HelpSection { icon: "schedule"; textId: "KVO_Help_120" }
}
