import QtQuick

// Where a side's scoring shots went: the wheel on the left, and beside it the side, the batter and which runs show.
Widget {
    id: widget
    property bool hideTogglesFirstInning: false

    ToggleGroup { id: sides }

    KVOWagonWheelChart {
        id: wheel
        objectName: "wagonWheelChart"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: Math.min(parent.width * 0.62, height + 200)
    }

    Column {
        anchors { left: wheel.right; leftMargin: Theme.gap; right: parent.right; top: parent.top }
        spacing: 10

        Row {
            objectName: "togglesContainers"
            spacing: 8
            Chip {
                objectName: "teamToggles"; group: sides; isOn: true
                width: (widget.width - wheel.width - Theme.gap - 8) / 2
                Label { objectName: "teamHomeToggleLabels"; anchors { fill: parent; margins: 10 } size: 15; horizontalAlignment: Text.AlignHCenter
                        color: parent.isOn ? Theme.gold : Theme.text }
            }
            Chip {
                objectName: "teamToggles"; group: sides
                width: (widget.width - wheel.width - Theme.gap - 8) / 2
                Label { objectName: "teamAwayToggleLabels"; anchors { fill: parent; margins: 10 } size: 15; horizontalAlignment: Text.AlignHCenter
                        color: parent.isOn ? Theme.gold : Theme.text }
            }
        }
        Widget {
            objectName: "dropdown"
            width: parent.width; height: Theme.touch
            Dropdown { objectName: "options"; anchors { left: parent.left; right: runs.left; rightMargin: 8 } height: parent.height }
            Figure { id: runs; objectName: "runsLabel"; anchors { right: balls.left; rightMargin: 4; verticalCenter: parent.verticalCenter } size: 22 }
            Label { id: balls; objectName: "ballsLabel"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 16; color: Theme.quiet }
        }
        Row {
            spacing: 10
            Icon { objectName: "teamSelectionContainers"; name: "groups"; size: 26; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Icon { objectName: "playerSelectionContainers"; name: "person"; size: 26; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
            UITeamCompactName { objectName: "teamData"; width: 200; height: 30 }
            Figure { objectName: "scoreLabel"; size: 26; height: 30 }
        }
        Caption { textId: "KVO_C_Loc_9723"; height: 22 }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: 6
                Chip {
                    objectName: "runsToggles"
                    isOn: true
                    width: 72
                    text: (index + 1) + "s"
                }
            }
        }
    }
}
