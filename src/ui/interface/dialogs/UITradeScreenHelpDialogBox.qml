import QtQuick

HelpPage {
    titleId: "KVO_Help_137"

    HelpSection { icon: "assignment"; textId: "KVO_Help_138" }
    HelpSection { icon: "warning"; textId: "KVO_Help_139" }
    HelpSection { icon: "auto_fix_high"; textId: "KVO_Help_140" }
}
