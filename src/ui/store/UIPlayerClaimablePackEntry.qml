import QtQuick

// The player's unopened packs of one kind: the pack, how many, and the button that opens one.
Widget {
    implicitWidth: 220
    implicitHeight: 380

    Panel { anchors.fill: parent }

    Column {
        anchors { fill: parent; margins: Theme.gap }
        spacing: 10

        Item {
            width: parent.width; height: 210
            UIPack { objectName: "m_PackWidget"; anchors.centerIn: parent; width: 140; height: 196 }
            Rectangle {
                anchors { right: parent.right; top: parent.top }
                width: multiplier.implicitWidth + 16; height: 34; radius: 10
                color: Theme.gold
                Figure { id: multiplier; objectName: "m_PacksRemaininMultiplierText"; anchors.centerIn: parent; size: 20; color: Theme.ink }
            }
        }
        Label { objectName: "m_PacksRemainingText"; width: parent.width; size: 15; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 2 }
    }
    Button {
        objectName: "m_ClaimButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        height: Theme.touch
        kind: "primary"; icon: "redeem"; textId: "KVO_Store_92"
    }
}
