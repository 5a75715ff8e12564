import QtQuick

// A competition's trophy in the club's colours, its name and how often the club has won it. A tap opens the cabinet.
Widget {
    id: entry

    implicitWidth: 180
    implicitHeight: 232

    Button {
        objectName: "button"
        anchors.fill: parent
        kind: "flat"
        implicitWidth: 0
    }
    Panel { anchors.fill: parent; z: -1 }
    // Below the corner marks, so that a cup's knockout mark never covers its handles.
    // A short entry, as on the club screen of a low window, gives up the cup's size before its name and wins meet.
    Trophy {
        id: cup
        objectName: "trophy"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 38 }
        width: height
        height: Math.max(48, Math.min(96, entry.height - 136))
    }
    UICompetitionsData {
        objectName: "competitionsData"
        showsTierNumber: false
        anchors { right: parent.right; top: parent.top; margins: 8 }
        width: 44; height: 44
    }
    Label {
        objectName: "leagueName"
        anchors { left: parent.left; right: parent.right; top: cup.bottom; leftMargin: 8; rightMargin: 8 }
        size: 15
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        height: 40
    }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 10 }
        height: 40

        Row {
            objectName: "winsContainer"
            anchors.centerIn: parent
            spacing: 6

            Icon { name: "emoji_events"; size: 24; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "winCount"; size: 28; color: Theme.gold }
        }
        Label {
            objectName: "noWinsContainer"
            anchors.centerIn: parent
            width: parent.width - 16
            textId: "KVO_Competitions_2"
            size: 14
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
        }
    }
    // Cups and championships are won in knockout rounds, not over a season.
    StateChip {
        objectName: "nonLeagueContainers"
        anchors { left: parent.left; top: parent.top; margins: 8 }
        // As wide as its word, up to the competition's badge in the other corner.
        width: Math.min(fittedWidth, entry.width - 68)
        icon: "account_tree"
        tint: Theme.sky
        textId: "KVO_Competitions_1"
    }
}
