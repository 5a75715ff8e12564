import QtQuick

// The season's shop: its packs for the season's currency, or word that it is shut until the next season.
GameScreen {
    id: screen

    NightSky {}

    Item {
        anchors.fill: screen.content

        Row {
            id: header

            height: 44
            spacing: Theme.gap
            Heading { textId: "KVO_Notification_23"; size: 30; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "seasonName"; size: 20; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
        }

        ScrollView {
            objectName: "seasonContainer"
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 12 }
            horizontal: true

            Row {
                height: parent ? parent.height : 0
                spacing: Theme.gap

                Row {
                    id: packs

                    objectName: "packGrid"
                    height: parent.height
                    spacing: Theme.gap
                    Template { UIPlayerPackShopEntry { height: packs.height } }
                }
                Row {
                    objectName: "playerGrid"
                    visible: false
                    Template { Item {} }
                }
            }
        }

        Panel {
            objectName: "noSeasonContainer"
            visible: false
            anchors.centerIn: parent
            width: 560; height: 220

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: 12
                Icon { name: "event_busy"; size: 48; color: Theme.quiet; anchors.horizontalCenter: parent.horizontalCenter }
                Heading { textId: "KVO_Store_104"; width: parent.width; size: 24; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap }
                Paragraph { textId: "KVO_Store_105"; width: parent.width; size: 16; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
            }
        }
    }
}
