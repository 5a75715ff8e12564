import QtQuick
import QtQuick.Layouts

// One club's row of a leaderboard's table: its place with the podium's marks, its badge, flag and name, and its
// value. The club's own row is edged in gold; a tap on another club's row opens its profile.
Widget {
    id: row

    property color playerColor: Theme.gold
    property color opponentColor: Theme.text

    implicitHeight: 60

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }

    Widget {
        objectName: "teamData"
        anchors.fill: parent

        Rectangle {
            objectName: "containersForPlayerTeam"
            anchors.fill: parent
            radius: Theme.controlCorner
            color: "transparent"
            border { color: Theme.gold; width: 2 }
        }
        Pressable { objectName: "actionButton"; anchors.fill: parent; pressedScale: 0.99 }
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: 12

        Item {
            Layout.preferredWidth: 28
            Layout.fillHeight: true
            Icon { objectName: "leaderboardTypeContainers"; anchors.centerIn: parent; name: "star"; color: Theme.gold; size: 22 }
            Icon { objectName: "leaderboardTypeContainers"; anchors.centerIn: parent; name: "military_tech"; color: Theme.sky; size: 22 }
            Icon { objectName: "leaderboardTypeContainers"; anchors.centerIn: parent; name: "emoji_events"; color: Theme.gold; size: 22 }
            Icon { objectName: "leaderboardTypeContainers"; anchors.centerIn: parent; name: "bolt"; color: Theme.good; size: 22 }
        }
        Item {
            Layout.preferredWidth: 56
            Layout.fillHeight: true
            Figure { objectName: "positionLabels"; anchors.centerIn: parent; size: 24 }
            Icon { objectName: "firstPlaceContainers"; name: "workspace_premium"; color: Theme.gold; size: 18
                   anchors { right: parent.right; top: parent.top; topMargin: 4 } }
            Icon { objectName: "secondPlaceContainers"; name: "workspace_premium"; color: Theme.quiet; size: 18
                   anchors { right: parent.right; top: parent.top; topMargin: 4 } }
            Icon { objectName: "thirdPlaceContainers"; name: "workspace_premium"; color: Theme.deepGold; size: 18
                   anchors { right: parent.right; top: parent.top; topMargin: 4 } }
        }
        Picture { objectName: "icon"; asynchronous: true; Layout.preferredWidth: 36; Layout.preferredHeight: 40 }
        Picture { objectName: "flag"; asynchronous: true; Layout.preferredWidth: 26; Layout.preferredHeight: 18 }
        Heading { objectName: "nameLabels"; size: 20; Layout.fillWidth: true }
        Icon { objectName: "vipContainers"; name: "diamond"; color: Theme.six; size: 20 }
        Icon { objectName: "preregContainers"; name: "verified"; color: Theme.sky; size: 20 }
        Figure { objectName: "valueLabels"; size: 24; horizontalAlignment: Text.AlignRight; Layout.minimumWidth: 72 }
    }
}
