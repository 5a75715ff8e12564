import QtQuick

// One place below the leader: the place, the player's head and name, the figure, and the way to the card's details.
Widget {
    implicitWidth: 300
    implicitHeight: 64

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }
    Figure { objectName: "m_PositionText"; anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } width: 24; size: 20; color: Theme.quiet }
    Widget {
        objectName: "m_PlayerData"
        property bool allowShowStats: true
        anchors { left: parent.left; leftMargin: 38; right: score.left; rightMargin: 8; top: parent.top; bottom: parent.bottom }

        Item {
            objectName: "stateContainers"
            anchors.fill: parent

            Rectangle {
                id: head
                anchors.verticalCenter: parent.verticalCenter
                width: 48; height: 48; radius: 24; color: Theme.sunken; clip: true
                UIPortraitWidget { objectName: "portraitWidget"; anchors.fill: parent }
            }
            Column {
                anchors { left: head.right; leftMargin: 10; right: parent.right; verticalCenter: parent.verticalCenter }
                Label { objectName: "m_InitialPlusLastNameLabels"; width: parent.width; elide: Text.ElideRight; size: 16 }
                Figure { objectName: "overallQualityLabels"; size: 16; color: Theme.quiet }
            }
        }
    }
    Figure { id: score; objectName: "m_ScoreText"; anchors { right: view.left; rightMargin: 4; verticalCenter: parent.verticalCenter } size: 22; color: Theme.gold }
    Button { id: view; objectName: "m_ViewPlayerButton"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 40; height: Theme.touch; kind: "flat"; icon: "info_outline" }
}
