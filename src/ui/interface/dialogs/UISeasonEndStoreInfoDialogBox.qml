import QtQuick

HelpPage {
    titleId: "KVO_Help_149"

    HelpSection { icon: "emoji_events"; textId: "KVO_Help_150" }
    HelpSection { icon: "storefront"; textId: "KVO_Help_151" }
    HelpSection { icon: "update"; textId: "KVO_Help_152" }
}
