import QtQuick

// One step of the day's advert track: its reward, and whether it is ahead, next or claimed.
Widget {
    implicitWidth: 100
    implicitHeight: 134

    UIRewardItem { objectName: "m_Reward_Widget"; anchors.fill: parent }

    // Ahead, next and claimed, in that order.
    Rectangle {
        objectName: "m_StateObjects"
        anchors.fill: parent
        radius: Theme.controlCorner
        color: Qt.alpha(Theme.night, 0.35)
        border.color: Theme.edge
    }
    Rectangle {
        objectName: "m_StateObjects"
        anchors.fill: parent
        radius: Theme.controlCorner
        color: "transparent"
        border { color: Theme.gold; width: 3 }
    }
    Rectangle {
        objectName: "m_StateObjects"
        anchors.fill: parent
        radius: Theme.controlCorner
        color: Qt.alpha(Theme.night, 0.55)
        border.color: Theme.good

        Icon { anchors.centerIn: parent; name: "check_circle"; size: 44; color: Theme.good }
    }
}
