import QtQuick

// The stadium seen through the panel: the view switch, the predictor, and the batters, the over and the bowler below.
Widget {
    id: panel

    Button {
        objectName: "viewButton"
        anchors { right: parent.right; rightMargin: 340; top: parent.top }
        width: 80; height: 56
        Figure { objectName: "viewButtonLabel"; anchors.centerIn: parent; size: 24; height: 30 }
    }

    UIMatchScreenLiveWidget { objectName: "liveWidget"; anchors.fill: parent }
}
