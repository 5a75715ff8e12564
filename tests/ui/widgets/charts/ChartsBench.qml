import QtQuick

// The three charts of a match's statistics on one panel, as the data section shows them.
Widget {
    anchors.fill: parent

    Panel {
        id: panel
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.barHeight + Theme.gap; bottomMargin: Theme.barHeight + Theme.gap }
    }

    Column {
        id: left
        anchors { left: panel.left; top: panel.top; bottom: panel.bottom; margins: Theme.gap }
        width: (panel.width - 3 * Theme.gap) * 0.6
        spacing: 6
        readonly property real lineHeight: (height - 3 * 24 - 5 * spacing) * 0.3

        Item {
            width: left.width; height: 24
            Caption { value: "Runs per over"; height: 24 }
            Row {
                anchors.right: parent.right
                spacing: Theme.gap
                Repeater {
                    model: 2
                    Row {
                        spacing: 6
                        Fill { objectName: "teamBackings"; width: 12; height: 12; radius: 6; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "teamNames"; width: 130; height: 24; size: 15 }
                    }
                }
            }
        }
        KVOLineChart { objectName: "runRate"; width: left.width; height: left.lineHeight; valueAxisFromZero: true }
        Caption { value: "Score worm"; height: 24 }
        KVOLineChart {
            objectName: "scoreWorm"
            width: left.width; height: left.lineHeight
            lineAddFill: true
            valueAxisFromZero: true
            valueLabelCount: 4
        }
        Caption { value: "Ball by ball"; height: 24 }
        KVOBallByBallChart {
            objectName: "ballByBall"
            width: left.width
            height: left.height - 2 * left.lineHeight - 3 * 24 - 5 * left.spacing
        }
    }

    KVOWagonWheelChart {
        objectName: "wagonWheel"
        anchors { left: left.right; right: panel.right; top: panel.top; bottom: panel.bottom; margins: Theme.gap }
    }
}
