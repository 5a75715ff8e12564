import QtQuick

HelpPage {
    titleId: "KVO_Help_153"

    HelpSection { icon: "link"; textId: "KVO_Help_154" }
    HelpSection { icon: "devices"; textId: "KVO_Help_155" }
    HelpSection { icon: "lock"; textId: "KVO_Help_156" }
}
