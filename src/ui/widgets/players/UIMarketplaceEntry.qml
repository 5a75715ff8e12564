import QtQuick

// A listing on the transfer market: the card as a row, its price, the time it has left and, where it can be bought
// from here, the button that does.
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

        Figure { objectName: "priceLabels"; width: parent.width; height: 26; size: 20; color: Theme.gold; horizontalAlignment: Text.AlignRight }
        Row {
            anchors.right: parent.right
            spacing: 4
            Icon { name: "schedule"; size: 15; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Caption { objectName: "timerLabels"; height: 20; size: 14 }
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
