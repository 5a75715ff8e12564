import QtQuick

// A pip for each over that the bowler has bowled, or a tick once he has bowled all that he may.
Widget {
    implicitWidth: pips.width
    Row {
        id: pips
        objectName: "available"
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Repeater {
            model: 4
            Rectangle { objectName: "overPip"; width: 10; height: 10; radius: 5; color: Theme.gold; visible: false }
        }
    }
    Icon { objectName: "complete"; anchors.verticalCenter: parent.verticalCenter; name: "check_circle"; size: 16; color: Theme.quiet; visible: false }
}
