import QtQuick

// A bowler's line on the scorecard: overs, maidens, runs, wickets and economy.
Widget {
    id: row
    implicitWidth: 560
    implicitHeight: 40

    Rectangle { anchors.fill: parent; radius: 8; color: Theme.raised; opacity: 0.6 }
    Label { objectName: "nameLabel"; width: row.width * 0.4; size: 16; anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter } }
    Row {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 8
        Label { objectName: "oversTotalBowled"; width: 40; height: row.height; size: 16; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
        Label { objectName: "maidens"; width: 28; height: row.height; size: 16; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
        Label { objectName: "runsGiven"; width: 36; height: row.height; size: 16; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
        Figure { objectName: "wicketsTaken"; width: 28; height: row.height; size: 20; horizontalAlignment: Text.AlignRight }
        Label { objectName: "econ"; width: 52; height: row.height; size: 16; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
    }
}
