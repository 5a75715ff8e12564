import QtQuick

// What the stand-ins for the phone's adverts and store show over the game.
Widget {
    anchors.fill: parent

    Item {
        objectName: "advert"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: "black"; Blocker {} }

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Heading { value: "Advert"; size: 48; anchors.horizontalCenter: parent.horizontalCenter }
            Figure { objectName: "advertTime"; size: 72; color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter }
            Paragraph {
                width: 420
                color: Theme.quiet
                horizontalAlignment: Text.AlignHCenter
                value: "A real advert would play here. Close it early and it earns nothing."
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
        objectName: "purchase"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.veil; Blocker {} }

        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -Theme.corner
            width: 560
            height: sheet.implicitHeight + 2 * Theme.margin + Theme.corner

            Column {
                id: sheet

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
                spacing: Theme.gap

                Heading { value: "Store"; size: 30; anchors.horizontalCenter: parent.horizontalCenter }
                Label { objectName: "purchaseProduct"; width: parent.width; size: 20; horizontalAlignment: Text.AlignHCenter }
                Paragraph {
                    width: parent.width
                    color: Theme.quiet
                    horizontalAlignment: Text.AlignHCenter
                    value: "No money changes hands: this store only stands in for the phone's."
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Button { objectName: "purchaseCancel"; width: 200; text: "Cancel" }
                    Button { objectName: "purchaseBuy"; width: 200; kind: "primary"; text: "Buy" }
                }
            }
        }
    }
}
