import QtQuick

HelpPage {
    titleId: "KVO_Help_105"

    HelpSection { icon: "pan_tool"; textId: "KVO_Help_106" }
    HelpSection { icon: "grid_on"; textId: "KVO_Help_107" }
    HelpSection { icon: "save"; textId: "KVO_Help_108" }
}
