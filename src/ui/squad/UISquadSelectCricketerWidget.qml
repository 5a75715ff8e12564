import QtQuick

// The bubble over a picked reserve: the card, and its profile or a swap into the eleven.
Widget {
    implicitWidth: 200
    implicitHeight: 320

    Panel { anchors.fill: parent }
    UISquadCricketerWidget { objectName: "playerWidget"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap } width: 120; height: 168 }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        spacing: 8

        Button { objectName: "swapButton"; width: parent.width; kind: "primary"; icon: "swap_vert"; textId: "KVO_C_Loc_7486" }
        Button { objectName: "profileButton"; width: parent.width; icon: "person"; textId: "KVO_C_Loc_7487" }
    }
    Button { objectName: "cancelButton"; anchors { right: parent.right; top: parent.top; margins: 4 } width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "close" }
}
