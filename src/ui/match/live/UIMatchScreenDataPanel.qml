import QtQuick

// The match in charts, one section at a time, each with its own choice of side.
Widget {
    id: data

    Panel { anchors.fill: parent }

    ToggleGroup { id: sectionGroup }

    Row {
        id: sectionRow
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
        spacing: 8
        Repeater {
            model: ["KVO_C_Loc_9862", "KVO_C_Loc_9863", "KVO_C_Loc_9864", "KVO_C_Loc_9865"]
            Chip { objectName: "sectionToggle"; tag: "dataSection" + index; group: sectionGroup; textId: modelData }
        }
    }

    Item {
        id: area
        anchors { fill: parent; margins: Theme.gap; topMargin: Theme.gap + 64 }

        Item {
            objectName: "section"
            anchors.fill: parent
            UIBallByBallWidget { objectName: "ballbyballWidget"; anchors.fill: parent }
        }
        Item {
            objectName: "section"
            anchors.fill: parent
            UIWagonWheelWidget { objectName: "wagonWheelWidget"; anchors.fill: parent }
        }
        Item {
            objectName: "section"
            anchors.fill: parent
            UIOverChartWidget { objectName: "runRateWidget"; anchors.fill: parent }
        }
        Item {
            objectName: "section"
            anchors.fill: parent
            UIOverChartWidget { objectName: "scoreWormWidget"; cumulative: true; anchors.fill: parent }
        }
    }

    Label { objectName: "dataEmpty"; anchors.centerIn: parent; width: 420; height: 24; horizontalAlignment: Text.AlignHCenter; textId: "KVO_C_Loc_9866"; color: Theme.quiet }
}
