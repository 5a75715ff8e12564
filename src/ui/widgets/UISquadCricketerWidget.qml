import QtQuick

// A card in a slot of the squad. It jiggles and shows its outline when highlighted.
Widget {
    id: slot

    /// Art not yet painted comes a frame or two after the card, painted aside.
    property alias asynchronousArt: card.asynchronousArt

    implicitWidth: 120
    implicitHeight: 168

    Motion { id: selection; objectName: "selectionAnimator"; defaultState: "Idle"; durations: ({ Idle: 0.01, Jiggle: 0.3 }) }
    Motion { objectName: "swapAnimator"; defaultState: "Idle"; durations: ({ Idle: 0.01, Swap: 0.25 }) }

    Button {
        objectName: "selectButton"
        anchors.fill: parent
        kind: "flat"
        rotation: selection.state === "Jiggle" ? 3 * Math.sin(selection.progress * Math.PI * 4) : 0

        Item {
            objectName: "positionCanvasGroups"
            anchors.fill: parent

            UIPlayerData { id: card; objectName: "playerData"; anchors.fill: parent }
        }
        Rectangle {
            objectName: "highlightOutline"
            anchors { fill: parent; margins: -4 }
            radius: Theme.corner
            color: "transparent"
            border { color: Theme.gold; width: 3 }
            opacity: 0
        }
        Rectangle {
            objectName: "lockedContainers"
            anchors.fill: parent
            radius: Theme.corner
            color: Theme.veil
            visible: false

            Icon { anchors.centerIn: parent; name: "lock"; size: 32; color: Theme.quiet }
        }
        Icon { objectName: "suspendedContainer"; anchors { right: parent.right; top: parent.top; margins: 6 } name: "block"; size: 22; color: Theme.bad; visible: false }
        Icon { objectName: "injuredContainer"; anchors { left: parent.left; top: parent.top; margins: 6 } name: "healing"; size: 22; color: Theme.bad; visible: false }
    }
}
