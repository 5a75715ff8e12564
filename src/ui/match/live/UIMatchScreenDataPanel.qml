import QtQuick

// The match in charts, one section at a time.
Widget {
    id: data

    Panel { anchors.fill: parent }

    ToggleGroup { id: sectionGroup }
    ToggleGroup { id: sideGroup }

    Row {
        id: sectionRow
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
        spacing: 8
        Repeater {
            model: ["KVO_C_Loc_9862", "KVO_C_Loc_9863", "KVO_C_Loc_9864", "KVO_C_Loc_9865"]
            Chip { objectName: "sectionToggle"; group: sectionGroup; textId: modelData }
        }
    }

    Row {
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: 8
        Repeater {
            model: 2
            Chip {
                objectName: "sideToggle"
                group: sideGroup
                width: 200
            }
        }
    }

    Item {
        id: area
        anchors { fill: parent; margins: Theme.gap; topMargin: Theme.gap + 64 }

        Item {
            objectName: "section"
            anchors.fill: parent
            KVOBallByBallChart { objectName: "ballByBall"; anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
height: Math.min(parent.height, 300) }
        }
        Item {
            objectName: "section"
            anchors.fill: parent
            // The wheel's area is square.
            KVOWagonWheelChart { objectName: "wagonWheel"; anchors.centerIn: parent; width: Math.min(parent.width, parent.height); height: width }
        }
        Item {
            objectName: "section"
            anchors.fill: parent
            KVOLineChart { objectName: "runRate"; anchors.fill: parent }
        }
        Item {
            objectName: "section"
            anchors.fill: parent
            KVOLineChart { objectName: "scoreWorm"; anchors.fill: parent; lineAddFill: true; valueLabelCount: 4 }
        }
    }

    Label { objectName: "dataEmpty"; anchors.centerIn: parent; width: 420; height: 24; horizontalAlignment: Text.AlignHCenter; textId: "KVO_C_Loc_9866"; color: Theme.quiet }
}
