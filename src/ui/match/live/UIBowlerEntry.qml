import QtQuick

// The bowler of the over, with his wickets and runs and his overs.
Widget {
    Panel { anchors.fill: parent }
    Rectangle { anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
width: 44; height: 52; radius: 10; color: Qt.darker(Theme.bad, 1.3)
        Icon { anchors.centerIn: parent; name: "sports_baseball"; size: 26; color: Theme.text } }
    Column {
        anchors { left: parent.left; leftMargin: 74; right: figures.left; verticalCenter: parent.verticalCenter }
        Heading { objectName: "name"; width: parent.width; height: 30; size: 22 }
        Label { objectName: "style"; width: parent.width; height: 20; size: 14; color: Theme.quiet }
    }
    Column {
        id: figures
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 96
        Figure { objectName: "figures"; width: parent.width; height: 30; size: 26; horizontalAlignment: Text.AlignRight }
        Label { objectName: "overs"; width: parent.width; height: 20; size: 14; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
    }
}
