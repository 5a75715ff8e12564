import QtQuick

// The toss before a quick match: the two sides, who won it and chose what, and the way on.
Widget {
    visible: false

    Blocker { anchors.fill: parent }
    // As tall as what it holds, so that its button stays on it in every language.
    Panel {
        anchors.centerIn: parent
        width: 640; height: content.implicitHeight + 2 * Theme.margin
        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: 14
            Caption { width: parent.width; height: 24; size: 18; textId: "KVO_C_Loc_9889"; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Heading { objectName: "homeName"; width: 250; height: 40; size: 30; horizontalAlignment: Text.AlignRight }
                Caption { height: 40; size: 22; textId: "KVO_C_Loc_9890"; color: Theme.quiet }
                Heading { objectName: "awayName"; width: 250; height: 40; size: 30 }
            }
            // Who won the toss, by the badge, and what they chose.
            Widget {
                objectName: "teamData"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 52; height: 52
                UITeamEmblemWidget { objectName: "uiTeamEmblemWidget"; anchors.fill: parent; imageMode: 1 }
            }
            Label { objectName: "batStatusLabel"; width: parent.width; height: 48; size: 18; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter }
            Button { objectName: "introContinueButton"; anchors.horizontalCenter: parent.horizontalCenter; width: 260; kind: "primary"; textId: "KVO_C_Loc_78" }
        }
    }
}
