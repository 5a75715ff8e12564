import QtQuick

// A competition's badge: its icon on the tier's colour, the tier's number, and the round that a cup has reached.
Widget {
    id: badge

    // Off where a tier card beside the badge numbers the tier already.
    property bool showsTierNumber: true

    implicitWidth: 120
    implicitHeight: 120

    Rectangle {
        objectName: "leagueTierBackings"
        anchors.fill: parent
        radius: width / 2
        color: Theme.raised
        border.color: Theme.edge
        border.width: 2

        Picture { objectName: "icons"; anchors { fill: parent; margins: parent.width * 0.16 } }
    }
    Figure {
        objectName: "tierLabel"
        opacity: badge.showsTierNumber ? 1 : 0
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -4 }
        size: 18

        Rectangle {
            anchors.centerIn: parent
            width: Math.max(40, parent.implicitWidth + 16); height: 28; radius: 8
            z: -1
            color: Theme.night
            border.color: Theme.edge
        }
    }
    Rectangle {
        objectName: "playoffContainersToEnable"
        anchors { right: parent.right; top: parent.top; margins: -6 }
        width: 36; height: 36; radius: 18
        visible: false
        color: Theme.night
        border.color: Theme.gold

        Picture { objectName: "trophyIcons"; anchors { fill: parent; margins: 6 } }
    }
    Caption {
        objectName: "currentRoundLabels"
        anchors { top: parent.bottom; topMargin: 12; horizontalCenter: parent.horizontalCenter }
        width: parent.width + 40
        size: 14
        horizontalAlignment: Text.AlignHCenter
        visible: value !== ""
    }
}
