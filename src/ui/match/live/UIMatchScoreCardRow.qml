import QtQuick

// A line of the score card, as a player's match figures: a batter's name, how he went and his runs, balls, fours,
// sixes and strike rate, or a bowler's name and his overs, maidens, runs, wickets and economy.
Widget {
    id: row

    property bool bowlerRow: false
    readonly property real figureWidth: 56
    readonly property real nameWidth: (row.width - 5 * figureWidth) * (row.bowlerRow ? 1 : 0.45)

    Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
height: 1; color: Theme.edge }
    Rectangle { objectName: "activeBatterContainer"; anchors { left: parent.left; verticalCenter: parent.verticalCenter }
width: 4; height: parent.height - 8; radius: 2; color: Theme.gold }
    Row {
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        width: row.nameWidth - 10
        spacing: 6
        // The name gives way to the marks after it, which end before the dismissal.
        Heading { objectName: "nameLabel"; width: Math.max(0, Math.min(implicitWidth, parent.width - 24 * ((mindset.visible ? 1 : 0) + (outcome.visible ? 1 : 0) + (duck.visible ? 1 : 0))))
                  height: 24; size: 17; elide: Text.ElideRight }
        // The mindset of a batter, how a batter went out, and a duck in the colour of its kind.
        Picture { id: mindset; objectName: "mentalities"; visible: !row.bowlerRow; width: 18; height: 18; anchors.verticalCenter: parent.verticalCenter }
        Item {
            id: outcome
            objectName: "ballOutcomeContainers"
            visible: false
            width: 18; height: 18; anchors.verticalCenter: parent.verticalCenter
            Picture { objectName: "ballOutcomes"; anchors.fill: parent }
        }
        Item {
            id: duck
            objectName: "ducks"
            visible: false
            width: 18; height: 18; anchors.verticalCenter: parent.verticalCenter
            Fill { objectName: "ducksGradients"; anchors.fill: parent; radius: 9 }
            Caption { anchors.centerIn: parent; text: "0"; size: 14; color: Theme.night }
        }
    }

    // How he is out, or that he is still in.
    Item {
        anchors { left: parent.left; leftMargin: row.nameWidth; verticalCenter: parent.verticalCenter }
        width: row.width - 5 * row.figureWidth - row.nameWidth - 8; height: 20
        visible: !row.bowlerRow
        Row {
            id: howOut
            objectName: "wicketLostStatusContainer"
            spacing: 6
            Label { objectName: "wicketLostWicketStatus"; height: 20; size: 14; color: Theme.quiet }
            Label { objectName: "wicketLostBowlerStatus"; height: 20; size: 14; color: Theme.quiet }
        }
        Label { visible: !howOut.visible; height: 20; size: 14; color: Theme.quiet; textId: "KVO_C_Loc_9829" }
    }

    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: !row.bowlerRow
        Figure { objectName: "runsLabels"; width: row.figureWidth; height: 24; size: 18; horizontalAlignment: Text.AlignRight }
        Figure { objectName: "ballsPlayedLabels"; width: row.figureWidth; height: 24; size: 18; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
        // Strokes worth one run and more; the fours and the sixes are shown.
        Repeater {
            model: 6
            Figure { objectName: "runsPerAmount"; visible: index === 3 || index === 5; width: row.figureWidth; height: 24; size: 18
                     color: Theme.quiet; horizontalAlignment: Text.AlignRight }
        }
        Figure { objectName: "strikeRateLabels"; width: row.figureWidth; height: 24; size: 16; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
    }
    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: row.bowlerRow
        Figure { objectName: "oversTotalBowled"; width: row.figureWidth; height: 24; size: 18; horizontalAlignment: Text.AlignRight }
        Figure { objectName: "maidens"; width: row.figureWidth; height: 24; size: 18; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
        Figure { objectName: "runsGiven"; width: row.figureWidth; height: 24; size: 18; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
        Figure { objectName: "wicketsTaken"; width: row.figureWidth; height: 24; size: 18; horizontalAlignment: Text.AlignRight }
        Figure { objectName: "econ"; width: row.figureWidth; height: 24; size: 16; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
    }
}
