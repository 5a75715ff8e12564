import QtQuick

// The week's quick-match reward: ready to collect, or the time left in the week.
Widget {
    implicitWidth: 300
    implicitHeight: 40

    Row {
        objectName: "hideIfClaimContainers"
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Icon { name: "schedule"; size: 20; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
        Label { textId: "KVO_Home_96"; color: Theme.quiet; size: 16; anchors.verticalCenter: parent.verticalCenter }
        Figure { objectName: "remainingTime"; size: 18; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        objectName: "showIfClaimContainers"
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        visible: false

        Icon { name: "redeem"; size: 22; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
        Caption { textId: "KVO_Dialog_1114"; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
    }
}
