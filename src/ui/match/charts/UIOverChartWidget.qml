import QtQuick

// A match as line charts by over: a graph a side in its colour, with the legend of both clubs above.
Widget {
    id: widget
    property bool cumulative: false

    Row {
        id: legend
        anchors { right: parent.right; top: parent.top }
        height: 28
        spacing: Theme.gap
        Repeater {
            model: 2
            Row {
                spacing: 6
                Fill { objectName: "teamBackings"; width: 14; height: 14; radius: 7; anchors.verticalCenter: parent.verticalCenter }
                UITeamCompactName { objectName: "teamsData"; width: Math.min(220, (widget.width - Theme.gap) / 2 - 20) }
            }
        }
    }
    KVOLineChart {
        objectName: "lineChart"
        anchors { left: parent.left; right: parent.right; top: legend.bottom; bottom: parent.bottom; topMargin: 8 }
        lineAddFill: widget.cumulative
        // Runs are counted from none.
        valueAxisFromZero: true
    }
}
