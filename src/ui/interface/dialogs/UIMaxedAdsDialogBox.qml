import QtQuick

HelpPage {
    titleId: "KVO_Help_157"

    HelpSection { icon: "tv_off"; textId: "KVO_Help_158" }
    HelpSection { icon: "today"; textId: "KVO_Help_159" }
}
