import QtQuick

// A quality level's name and how many items it has.
Row {
    spacing: 12

    Heading { objectName: "levelLabel"; size: 22 }
    Rectangle {
        width: amount.implicitWidth + 20; height: 28; radius: 14
        color: Theme.raised
        anchors.verticalCenter: parent.verticalCenter
        Figure { id: amount; objectName: "amountLabel"; anchors.centerIn: parent; size: 18; color: Theme.gold }
    }
}
