import QtQuick

// The club's trophies side by side, as the club screen and the team card place them.
Widget {
    anchors.fill: parent

    Row {
        x: Theme.margin; y: Theme.barHeight + Theme.gap
        spacing: Theme.gap

        UITrophyEntry { objectName: "league" }
        UITrophyEntry { objectName: "cup" }
        UITrophyEntry { objectName: "tier" }
        Trophy { objectName: "large"; width: 300; height: 300 }
    }
}
