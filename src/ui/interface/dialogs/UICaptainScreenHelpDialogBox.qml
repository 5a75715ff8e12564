import QtQuick

HelpPage {
    titleId: "KVO_Help_101"

    HelpSection { icon: "star"; textId: "KVO_Help_102" }
    HelpSection { icon: "trending_up"; textId: "KVO_Help_103" }
    HelpSection { icon: "military_tech"; textId: "KVO_Help_104" }
}
