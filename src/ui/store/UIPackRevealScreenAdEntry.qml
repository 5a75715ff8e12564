import QtQuick

// The bonus card: an advert to watch for one more card, and then that card.
Widget {
    id: entry

    implicitWidth: 176
    implicitHeight: width * 1.4 + 88

    Item {
        objectName: "m_PreAdState"
        anchors.fill: parent

        Rectangle {
            id: frame

            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: parent.width * 1.4
            radius: Theme.corner
            color: Theme.sunken
            border.color: Theme.gold
            border.width: 2

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                spacing: 10

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "ondemand_video"; size: 48; color: Theme.gold }
                Heading { width: parent.width; size: 20; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_1205" }
                Paragraph { width: parent.width; size: 14; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter
                            textId: "KVO_Dialog_1206" }
            }
        }
        Button {
            objectName: "m_AdButton"
            anchors { left: parent.left; right: parent.right; top: frame.bottom; topMargin: 8 }
            height: Theme.touch
            kind: "good"
            icon: "play_circle"
            textId: "KVO_Dialog_1207"
        }
    }
    Item {
        objectName: "m_PostAdState"
        anchors.fill: parent
        visible: false

        UIPackRevealScreenCard { objectName: "m_Card"; width: parent.width }
    }
}
