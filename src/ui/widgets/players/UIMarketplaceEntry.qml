import QtQuick
import Scene

// A listing on the transfer market: the card as a row, its price, the time it has left and, where it can be bought
// from here, the button that does. Its price and time are card lines, which code sets without a binding, so that a row
// filled again as the list scrolls, or counting down, runs no script.
Widget {
    id: entry

    // Where the card is shown already, as beside the dialog that sells it.
    property bool showsInfo: true

    implicitWidth: 620
    implicitHeight: 76

    UIPlayerListRow {
        objectName: "playerData"
        anchors { left: parent.left; right: listing.left; rightMargin: 8; top: parent.top; bottom: parent.bottom }
    }
    Column {
        id: listing

        anchors { right: buy.visible ? buy.left : info.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 116
        spacing: 2

        Item {
            width: parent.width
            height: 26

            CardText {
                id: price

                objectName: "priceLabels"
                anchors.right: parent.right
                width: parent.width - coin.width - 2
                height: parent.height
                size: 20
                color: Theme.gold
                horizontalAlignment: Text.AlignRight
            }
            // The money's icon, just before the figure however long it is.
            Art {
                id: coin

                sprite: "Icons/Sprite0"
                x: parent.width - price.contentWidth - width - 2
                width: 22; height: 22
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 4
            Icon { name: "schedule"; size: 15; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            CardText {
                objectName: "timerLabels"
                height: 20
                size: 14
                color: Theme.quiet
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.5
            }
        }
    }
    Button {
        id: buy

        objectName: "purchaseButton"
        anchors { right: info.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 116; height: 52
        visible: false
        kind: "primary"
        textId: "KVO_C_Loc_27004"
    }
    Button {
        id: info

        objectName: "infoButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: entry.showsInfo
        width: entry.showsInfo ? Theme.touch : 0; height: Theme.touch
        kind: "flat"
        icon: "info"
    }
}
