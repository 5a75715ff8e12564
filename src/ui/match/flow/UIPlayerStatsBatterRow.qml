import QtQuick

// A batter's line on the scorecard: name, how he was out, runs, balls and strike rate.
Widget {
    id: row
    implicitWidth: 560
    implicitHeight: 40

    Rectangle { anchors.fill: parent; radius: 8; color: Theme.raised; opacity: 0.6 }
    Rectangle { objectName: "activeBatterContainer"; width: 4; height: parent.height - 12; radius: 2; color: Theme.gold; anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter } }
    Row {
        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 6
        Label { objectName: "nameLabel"; width: row.width * 0.28; height: row.height; size: 16 }
        // The captain's mark keeps its room on every row, so the columns stay in line.
        Item {
            width: 18; height: 18
            anchors.verticalCenter: parent.verticalCenter
            Icon { objectName: "m_CaptainObject"; name: "copyright"; size: 18; color: Theme.gold }
        }
        Item {
            width: row.width * 0.3; height: row.height
            Row {
                objectName: "wicketLostStatusContainer"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Label { objectName: "wicketLostWicketStatus"; size: 14; color: Theme.quiet }
                Label { objectName: "wicketLostBowlerStatus"; size: 14; color: Theme.quiet }
            }
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 8
        Figure { objectName: "runsLabels"; width: 44; height: row.height; size: 20; horizontalAlignment: Text.AlignRight }
        Label { objectName: "ballsPlayedLabels"; width: 40; height: row.height; size: 16; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
        Label { objectName: "strikeRateLabels"; width: 64; height: row.height; size: 16; color: Theme.quiet; horizontalAlignment: Text.AlignRight }
    }
}
