import QtQuick

HelpPage {
    titleId: "KVO_Help_133"

    HelpSection { icon: "tune"; textId: "KVO_Help_134" }
    HelpSection { icon: "whatshot"; textId: "KVO_Help_135" }
    HelpSection { icon: "check_circle"; textId: "KVO_Help_136" }
}
