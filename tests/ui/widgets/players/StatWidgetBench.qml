import QtQuick

// A stat on a bar with the value it would reach.
Widget {
    width: 300; height: 60

    Column {
        Label { objectName: "statLabel" }
        Label { objectName: "statAmountLabel" }
        Label { objectName: "statDeltaLabel" }
        ProgressBar { objectName: "currentFill"; width: 100; height: 8 }
        ProgressBar { objectName: "predictedFill"; width: 100; height: 8 }
        Rectangle { objectName: "predictedBacking"; width: 100; height: 8 }
    }
}
