import QtQuick

HelpPage {
    titleId: "KVO_Help_121"

    HelpSection { icon: "sports_cricket"; textId: "KVO_Help_122" }
    HelpSection { icon: "bolt"; textId: "KVO_Help_123" }
    HelpSection { icon: "emoji_events"; textId: "KVO_Help_124" }
}
