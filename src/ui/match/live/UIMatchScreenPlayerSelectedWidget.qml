import QtQuick

// The card of the cricketer picked, with an info button.
Widget {
    UIPlayerData { objectName: "playerData"; anchors.fill: parent }
    Button { objectName: "infoButton"; anchors { right: parent.right; top: parent.top; margins: -8 } width: Theme.touch; height: Theme.touch; icon: "info" }
}
