import QtQuick

HelpPage {
    titleId: "KVO_Help_141"

    HelpSection { icon: "fitness_center"; textId: "KVO_Help_142" }
    HelpSection { icon: "redeem"; textId: "KVO_Help_143" }
    HelpSection { icon: "battery_alert"; textId: "KVO_Help_144" }
}
