import QtQuick

// The winner's banner: the club, the margin, and a gold trophy when it is the player's.
Widget {
    implicitWidth: 520
    implicitHeight: 96

    Rectangle {
        id: won
        objectName: "wonPlayerState"
        anchors.fill: parent
        radius: Theme.corner
        gradient: Gradient { GradientStop { position: 0; color: Theme.deepGold } GradientStop { position: 1; color: Theme.gold } }
        Icon { name: "emoji_events"; size: 56; color: Theme.ink; anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter } }
    }
    Rectangle {
        objectName: "lossPlayerState"
        anchors.fill: parent
        radius: Theme.corner
        color: Theme.raised
        border.color: Theme.edge
        Icon { name: "sports_cricket"; size: 48; color: Theme.quiet; anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter } }
    }
    Column {
        anchors { left: parent.left; leftMargin: 96; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        Heading { objectName: "winnerTeamLabel"; width: parent.width; size: 30; color: won.visible ? Theme.ink : Theme.text; elide: Text.ElideRight }
        Label { objectName: "winnerLabel"; width: parent.width; size: 20; color: won.visible ? Theme.ink : Theme.quiet }
    }
}
