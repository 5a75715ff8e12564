import QtQuick

// The week's quick-match reward: the step played for, or the one ready to collect, above the time left in the week.
Widget {
    implicitWidth: 300
    implicitHeight: 68

    // The step: its level, how far the week's wins have come, and the wins it needs.
    Widget {
        objectName: "entry"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 26

        Heading { id: rank; objectName: "rank"; anchors { left: parent.left; verticalCenter: parent.verticalCenter } size: 16 }
        Slider {
            objectName: "progressFill"
            interactable: false
            anchors { left: rank.right; leftMargin: 10; right: wins.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        }
        Row {
            id: wins
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 4
            Figure { objectName: "current"; size: 16 }
            Label { value: "/"; color: Theme.quiet; size: 14; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "target"; size: 16; color: Theme.quiet }
            Label { textId: "KVO_Home_81"; color: Theme.quiet; size: 14; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    Row {
        objectName: "hideIfClaimContainers"
        anchors { left: parent.left; bottom: parent.bottom }
        height: 34
        spacing: 6

        Icon { name: "schedule"; size: 20; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
        Label { textId: "KVO_Home_96"; color: Theme.quiet; size: 16; anchors.verticalCenter: parent.verticalCenter }
        Figure { objectName: "remainingTime"; size: 18; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        objectName: "showIfClaimContainers"
        anchors { left: parent.left; bottom: parent.bottom }
        height: 34
        spacing: 6
        visible: false

        Icon { name: "redeem"; size: 22; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
        Caption { textId: "KVO_Dialog_1114"; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
    }
}
