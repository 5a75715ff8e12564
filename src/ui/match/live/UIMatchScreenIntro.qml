import QtQuick

// The word to a user on his side's first innings with the bat, or with the ball, once on a device.
Widget {
    id: intro

    component Card: Panel {
        property alias textId: words.textId
        property alias icon: mark.name
        anchors.centerIn: parent
        width: Math.min(560, intro.width - 2 * Theme.margin); height: 112
        visible: false
        Icon { id: mark; anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter } size: 36; color: Theme.gold }
        Paragraph { id: words; anchors { left: parent.left; right: parent.right; leftMargin: 72; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
height: 96; size: 17; verticalAlignment: Text.AlignVCenter }
    }

    Card { objectName: "battingIntro"; icon: "sports_cricket"; textId: "KVO_C_Loc_9891" }
    Card { objectName: "bowlingIntro"; icon: "sports_baseball"; textId: "KVO_C_Loc_9898" }
    Item { objectName: "offContainer" }
}
