import QtQuick

// A bowler in his side's list: his figures and overs, a pip for each over bowled, and a flourish as he starts an over.
Widget {
    id: card

    Motion { id: intro; objectName: "newPlayerAnimator"; durations: ({ NewBowlerIntro: 0.7 }) }
    Rectangle { objectName: "activeBowler"; anchors.fill: parent; radius: 8; color: Qt.alpha(Theme.raised, 0.55); visible: false }
    Rectangle { anchors.fill: parent; radius: 8; color: Theme.gold; opacity: 0.4 * (1 - intro.at("NewBowlerIntro", 1)) }
    Rectangle { anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
width: 36; height: 40; radius: 9; color: Qt.darker(Theme.bad, 1.3)
        Icon { anchors.centerIn: parent; name: "sports_baseball"; size: 22; color: Theme.text } }

    Widget {
        objectName: "playerStats"
        anchors { fill: parent; leftMargin: 56; rightMargin: 12 }
        Column {
            anchors { left: parent.left; right: figures.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            Heading { objectName: "nameLabel"; width: parent.width; height: 26; size: 20 }
            Item { width: parent.width; height: 18 }
        }
        Column {
            id: figures
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 84
            Figure { objectName: "runsAndWickets"; width: parent.width; height: 26; size: 22; horizontalAlignment: Text.AlignRight }
            Label { objectName: "oversTotalBowled"; width: parent.width; height: 18; size: 14; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
        }
    }
    UIBowlerBallsBowledWidget { objectName: "bowledWidget"; anchors { left: parent.left; leftMargin: 56; bottom: parent.bottom; bottomMargin: 8 }
height: 18 }
    Rectangle { objectName: "offWhenActive"; anchors.fill: parent; radius: 8; color: Qt.alpha(Theme.night, 0.45); visible: false }
}
