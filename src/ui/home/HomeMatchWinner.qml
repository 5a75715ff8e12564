import QtQuick

// The league card's line of who won and by how much, with a gold trophy when it was the club.
Widget {
    id: banner

    implicitWidth: 420
    implicitHeight: 32

    Row {
        anchors.centerIn: parent
        spacing: 8
        Icon { objectName: "wonPlayerState"; name: "emoji_events"; size: 24; color: Theme.gold; visible: false
               anchors.verticalCenter: parent.verticalCenter }
        Icon { objectName: "lossPlayerState"; name: "sports_cricket"; size: 22; color: Theme.quiet; visible: false
               anchors.verticalCenter: parent.verticalCenter }
        Heading { objectName: "winnerTeamLabel"; size: 20; anchors.verticalCenter: parent.verticalCenter
                  width: Math.min(implicitWidth, banner.width - margin.implicitWidth - 40) }
        Label { id: margin; objectName: "winnerLabel"; size: 16; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
    }
}
