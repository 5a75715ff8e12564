import QtQuick

HelpPage {
    titleId: "KVO_Help_121"

    HelpSection { icon: "flash_on"; textId: "KVO_Help_122" }
    HelpSection { icon: "timer"; textId: "KVO_Help_123" }
    HelpSection { icon: "emoji_events"; textId: "KVO_Help_124" }
}
