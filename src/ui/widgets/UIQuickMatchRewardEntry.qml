import QtQuick
import QtQuick.Layouts

// One step of the week's quick-match ladder: the wins it needs, the packs it pays, and how far the week has come.
Widget {
    id: step

    // The packs of a step stand side by side, so each shows its own name.
    property bool onlyShowTextOnLastPack: false

    implicitWidth: 180
    implicitHeight: 250

    Panel { anchors.fill: parent }

    // Locked, in progress, completed, waiting to be claimed.
    Rectangle { objectName: "stateContainers"; anchors.fill: parent; radius: Theme.corner; color: Qt.alpha(Theme.night, 0.45) }
    Rectangle { objectName: "stateContainers"; anchors.fill: parent; radius: Theme.corner; color: "transparent"
                border { color: Theme.gold; width: 2 } }
    Icon { objectName: "stateContainers"; name: "check_circle"; color: Theme.good; size: 28
           anchors { right: parent.right; top: parent.top; margins: 8 } }
    Item { objectName: "stateContainers" }

    ColumnLayout {
        anchors { fill: parent; margins: 12 }
        spacing: 6

        Heading { objectName: "rank"; size: 18; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        Label { objectName: "previousRank"; visible: false }
        Row {
            objectName: "packGrid"
            spacing: 4
            Layout.alignment: Qt.AlignHCenter
            Template { UIPack { width: 64; height: 90 } }
        }
        Item { Layout.fillHeight: true }
        Slider { objectName: "progressFill"; interactable: false; Layout.fillWidth: true }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4
            Figure { objectName: "current"; size: 16 }
            Label { value: "/"; color: Theme.quiet; size: 14 }
            Figure { objectName: "target"; size: 16; color: Theme.quiet }
            Label { textId: "KVO_Home_81"; color: Theme.quiet; size: 14 }
        }
        Item { objectName: "hasRewardContiainer" }
        Item { objectName: "noRewardContiainer" }
    }
}
