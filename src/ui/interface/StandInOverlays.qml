import QtQuick

// What the stand-ins for the phone's adverts and store show over the game.
Widget {
    anchors.fill: parent

    // Their texts are looked up once they show: the overlays are made before the game has read its texts.
    Item {
        id: advert

        objectName: "advert"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: "black"; Blocker {} }

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Heading { textId: advert.visible ? "KVO_StandIn_1" : ""; size: 48; anchors.horizontalCenter: parent.horizontalCenter }
            Figure { objectName: "advertTime"; size: 72; color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter }
            Paragraph {
                width: 420
                color: Theme.quiet
                horizontalAlignment: Text.AlignHCenter
                textId: advert.visible ? "KVO_StandIn_2" : ""
            }
        }

        Button {
            objectName: "advertClose"
            anchors { right: parent.right; top: parent.top; margins: Theme.margin }
            kind: "flat"
            icon: "close"
        }
    }

    Item {
        id: purchase

        objectName: "purchase"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.veil; Blocker {} }

        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            width: 560
            height: sheet.implicitHeight + 2 * Theme.margin

            Column {
                id: sheet

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
                spacing: Theme.gap

                Heading { textId: purchase.visible ? "KVO_StandIn_3" : ""; size: 30; anchors.horizontalCenter: parent.horizontalCenter }
                Label { objectName: "purchaseProduct"; width: parent.width; size: 20; horizontalAlignment: Text.AlignHCenter }
                Paragraph {
                    width: parent.width
                    color: Theme.quiet
                    horizontalAlignment: Text.AlignHCenter
                    textId: purchase.visible ? "KVO_StandIn_4" : ""
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Button { objectName: "purchaseCancel"; width: 200; textId: purchase.visible ? "KVO_C_Loc_458" : "" }
                    Button { objectName: "purchaseBuy"; width: 200; kind: "primary"; textId: purchase.visible ? "KVO_StandIn_5" : "" }
                }
            }
        }
    }
}
