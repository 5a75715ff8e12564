import QtQuick

// A club's figures with three of its badges.
Widget {
    objectName: "stats"
    y: 90; width: 600; height: 200

    Column {
        Label { objectName: "winLabel" }
        Label { objectName: "drawLabel" }
        Label { objectName: "lossesLabel" }
        Label { objectName: "winRateLabel" }
        Label { objectName: "matchCountLabel" }
        Label { objectName: "winLossLabel" }
        ProgressBar { objectName: "winsFill"; width: 100; height: 8 }
        Item { objectName: "achievementContainers"; width: 10; height: 10 }
        Item { objectName: "achievementContainers"; width: 10; height: 10 }
        Item { objectName: "achievementContainers"; width: 10; height: 10 }
    }
}
