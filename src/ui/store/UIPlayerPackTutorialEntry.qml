import QtQuick

// The pack that the club is given once, to open in the store.
Widget {
    implicitWidth: 330
    implicitHeight: 136

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlCorner
        color: Qt.alpha(Theme.gold, 0.1)
        border { color: Theme.gold; width: 2 }
    }
    Row {
        anchors { fill: parent; margins: 8 }
        spacing: Theme.gap

        UIPack { objectName: "packData"; width: 86; height: 120; anchors.verticalCenter: parent.verticalCenter }
        Column {
            width: parent.width - 86 - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Heading { textId: "KVO_Store_93"; width: parent.width; size: 20; elide: Text.ElideRight }
            Button { objectName: "claimButton"; width: Math.min(parent.width, 200); height: Theme.touch; kind: "primary"; icon: "redeem"; textId: "KVO_Store_94" }
        }
    }
}
