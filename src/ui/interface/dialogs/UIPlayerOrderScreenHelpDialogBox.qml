import QtQuick
import QtQuick.Layouts

HelpPage {
    titleId: "KVO_Help_160"

    HelpSection { icon: "swap_vert"; textId: "KVO_Help_161" }
    HelpSection { icon: "sports_baseball"; textId: "KVO_Help_162" }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: 8

        Figure { objectName: "rankText"; Layout.preferredWidth: 72; size: 26; color: Theme.gold; horizontalAlignment: Text.AlignRight }
        Label { Layout.fillWidth: true; size: 17; textId: "KVO_Help_163" }
        Figure { objectName: "rankText"; Layout.preferredWidth: 72; size: 26; color: Theme.gold; horizontalAlignment: Text.AlignRight }
        Label { Layout.fillWidth: true; size: 17; textId: "KVO_Help_164" }
        Figure { objectName: "rankText"; Layout.preferredWidth: 72; size: 26; color: Theme.gold; horizontalAlignment: Text.AlignRight }
        Label { Layout.fillWidth: true; size: 17; textId: "KVO_Help_165" }
        Figure { objectName: "rankText"; Layout.preferredWidth: 72; size: 26; color: Theme.gold; horizontalAlignment: Text.AlignRight }
        Label { Layout.fillWidth: true; size: 17; textId: "KVO_Help_166" }
    }
}
