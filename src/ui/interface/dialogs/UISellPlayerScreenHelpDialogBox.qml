import QtQuick

HelpPage {
    titleId: "KVO_Help_125"

    HelpSection { icon: "sell"; textId: "KVO_Help_126" }
    HelpSection { icon: "payments"; textId: "KVO_Help_127" }
    HelpSection { icon: "event_seat"; textId: "KVO_Help_128" }
}
