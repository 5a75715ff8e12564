import QtQuick
import QtQuick.Layouts

// The club's row of one leaderboard: the board, the place, the badge and name, and the value.
Widget {
    property color playerColor: Theme.gold
    property color opponentColor: Theme.text

    implicitHeight: 64

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: 12

        Item {
            Layout.preferredWidth: 32
            Layout.fillHeight: true
            Icon { objectName: "leaderboardTypeContainers"; anchors.centerIn: parent; name: "star"; color: Theme.gold }
            Icon { objectName: "leaderboardTypeContainers"; anchors.centerIn: parent; name: "military_tech"; color: Theme.sky }
            Icon { objectName: "leaderboardTypeContainers"; anchors.centerIn: parent; name: "emoji_events"; color: Theme.gold }
            Icon { objectName: "leaderboardTypeContainers"; anchors.centerIn: parent; name: "bolt"; color: Theme.good }
        }
        Item {
            Layout.preferredWidth: 52
            Layout.fillHeight: true
            Figure { objectName: "positionLabels"; anchors.centerIn: parent; size: 26 }
            Icon { objectName: "firstPlaceContainers"; name: "workspace_premium"; color: Theme.gold; size: 18
                   anchors { right: parent.right; top: parent.top; topMargin: 6 } }
            Icon { objectName: "secondPlaceContainers"; name: "workspace_premium"; color: Theme.quiet; size: 18
                   anchors { right: parent.right; top: parent.top; topMargin: 6 } }
            Icon { objectName: "thirdPlaceContainers"; name: "workspace_premium"; color: Theme.deepGold; size: 18
                   anchors { right: parent.right; top: parent.top; topMargin: 6 } }
        }
        Picture { objectName: "icon"; Layout.preferredWidth: 40; Layout.preferredHeight: 44 }
        Picture { objectName: "flag"; Layout.preferredWidth: 28; Layout.preferredHeight: 20 }
        Heading { objectName: "nameLabels"; size: 20; Layout.fillWidth: true }
        Icon { objectName: "vipContainers"; name: "diamond"; color: Theme.six; size: 20 }
        Icon { objectName: "preregContainers"; name: "verified"; color: Theme.sky; size: 20 }
        Figure { objectName: "valueLabels"; size: 26 }
    }
}
