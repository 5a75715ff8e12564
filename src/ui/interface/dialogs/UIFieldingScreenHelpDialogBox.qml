import QtQuick

HelpPage {
    titleId: "KVO_Help_105"

    HelpSection { icon: "timer"; textId: "KVO_Help_106" }
    HelpSection { icon: "swap_horiz"; textId: "KVO_Help_107" }
    HelpSection { icon: "auto_fix_high"; textId: "KVO_Help_108" }
}
