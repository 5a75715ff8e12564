import QtQuick

// One side's balls as a scrolling row of bars, with a toggle for each side.
Widget {
    id: widget
    property bool hideTogglesFirstInning: false

    ToggleGroup { id: sides }
    Row {
        id: toggles
        objectName: "togglesContainers"
        height: Theme.touch
        spacing: 8
        Repeater {
            model: 2
            Chip {
                objectName: "teamToggles"
                group: sides
                width: Math.min(260, (widget.width - 8) / 2)
                Label { objectName: "teamNameLabels"; anchors { fill: parent; margins: 10 } size: 15; horizontalAlignment: Text.AlignHCenter
                        color: parent.isOn ? Theme.gold : Theme.text }
            }
        }
    }
    KVOBallByBallChart {
        objectName: "chart"
        anchors { left: parent.left; right: parent.right; top: toggles.bottom; bottom: parent.bottom; topMargin: Theme.gap }
    }
}
