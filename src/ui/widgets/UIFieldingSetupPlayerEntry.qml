import QtQuick

// A fielder and the place he stands in. A tap picks him for a swap; while another is picked, a tap swaps them.
Widget {
    id: entry

    // Normal, selected or swapping.
    property int state: 0

    implicitWidth: 600
    implicitHeight: 80

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlCorner
        color: entry.state === 1 ? Qt.alpha(Theme.gold, 0.16) : "transparent"
        border { color: entry.state === 1 ? Theme.gold : entry.state === 2 ? Qt.alpha(Theme.gold, 0.5) : "transparent"; width: 2 }
    }

    Item {
        id: place

        // Room for the longest place, "Deep Backward Square Leg", on two lines.
        width: 164; height: parent.height

        Rectangle {
            x: 6; anchors.verticalCenter: parent.verticalCenter
            width: 36; height: 36; radius: 18
            color: Theme.raised
            border.color: Theme.edge
            Figure { objectName: "posText"; anchors.centerIn: parent; size: 18 }
        }
        Label {
            objectName: "position"
            x: 48; width: parent.width - 52; height: parent.height
            size: 14; color: Theme.quiet
            wrapMode: Text.WordWrap; maximumLineCount: 2
        }
    }

    UIPlayerDataRow {
        objectName: "playerData"
        anchors { left: place.right; right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        height: 72
        showTraining: false
        showFocus: false
        showMaxFocus: false
        allowShowStats: false
    }

    Rectangle {
        objectName: "outOfPosition"
        x: 30; y: 8
        width: 18; height: 18; radius: 9
        color: Theme.bad
        Icon { anchors.centerIn: parent; name: "priority_high"; size: 14 }
    }

    Pressable { objectName: "selectSwapButton"; anchors.fill: parent; visible: entry.state === 0 }
    Pressable { objectName: "confirmSwapButton"; anchors.fill: parent; visible: entry.state !== 0 }
}
