import QtQuick

// A card's place in a stage of the reveal: it rises in at its turn, and a rare card gets a burst of light behind it.
// `progress` is the stage's and `revealAt` this place's moment in it.
Widget {
    id: place

    property real progress: 1
    property real revealAt: 0
    readonly property real shown: Math.max(0, Math.min(1, (progress - revealAt) / 0.25))

    implicitWidth: 132
    implicitHeight: 184

    Item {
        objectName: "highlightContainer"
        anchors.fill: parent
        visible: false

        Motion { id: burst; objectName: "highlightAnimator"; defaultState: "Burst"; durations: ({ Burst: 0.6 }) }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * (1 + 0.3 * burst.at("Burst", 1)); height: width
            radius: width / 2
            color: Theme.gold
            opacity: 0.35 * (1 - 0.5 * burst.at("Burst", 1))
        }
        UISquadCricketerWidget { objectName: "highlightCard"; anchors.centerIn: parent; width: 120; height: 168 }
    }
    Item {
        objectName: "cardContainer"
        anchors.fill: parent

        Group {
            objectName: "cardGroup"
            anchors.fill: parent
            interactable: place.shown >= 1
            opacity: place.shown
            transform: Translate { y: 40 * (1 - place.shown) }

            UISquadCricketerWidget { objectName: "card"; anchors.centerIn: parent; width: 120; height: 168 }
        }
    }
}
