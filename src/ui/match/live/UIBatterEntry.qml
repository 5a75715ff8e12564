import QtQuick

// A batter at the crease: the bat marks the striker; a four, a six or his wicket flashes on the card.
Widget {
    id: card

    Icon { objectName: "striker"; anchors { left: parent.left; verticalCenter: parent.verticalCenter }
name: "sports_cricket"; size: 20; color: Theme.gold }
    Heading { objectName: "name"; anchors { left: parent.left; leftMargin: 28; right: runs.left; verticalCenter: parent.verticalCenter }
height: 30; size: 22 }
    Label { objectName: "mindset"; anchors { left: parent.left; leftMargin: 28; bottom: parent.bottom }
height: 14; size: 12; color: Theme.quiet; visible: false }
    Figure { id: runs; objectName: "runs"; anchors { right: balls.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
height: 30; size: 24 }
    Label { id: balls; objectName: "balls"; anchors { right: parent.right; verticalCenter: parent.verticalCenter }
width: 44; height: 24; size: 14; color: Theme.quiet }

    Repeater {
        model: [["outFlash", Theme.bad, "KVO_C_Loc_9815"], ["fourFlash", Theme.four, "KVO_C_Loc_9816"], ["sixFlash", Theme.six, "KVO_C_Loc_9817"]]
        Rectangle {
            id: flashCard
            objectName: modelData[0]
            function replay() { flash.restart() }
            anchors.fill: parent
            radius: 8
            color: modelData[1]
            visible: false
            opacity: 0
            Heading { anchors.centerIn: parent; height: 30; size: 24; textId: modelData[2] }
            SequentialAnimation {
                id: flash
                NumberAnimation { target: flashCard; property: "opacity"; from: 0; to: 0.95; duration: 150 }
                PauseAnimation { duration: 900 }
                NumberAnimation { target: flashCard; property: "opacity"; to: 0; duration: 250 }
            }
        }
    }
}
