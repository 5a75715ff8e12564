import QtQuick

// A cricketer's card over the match, with a button to close it.
Widget {
    Panel { anchors.fill: parent }
    UIPlayerData { objectName: "playerData"; anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; margins: Theme.gap } width: parent.width - 2 * Theme.gap; height: width * 1.4 }
    Button { objectName: "closeButton"; anchors { top: parent.top; right: parent.right; margins: 8 } width: Theme.touch; height: Theme.touch; icon: "close" }
}
