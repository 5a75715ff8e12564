import QtQuick

// The wagon wheel: the ground seen from above with a line for each scoring shot, and a legend of the runs beside it.
Widget {
    id: chart

    property real lineWidth: 2.5
    property real centerOffsetX: 0
    property real centerOffsetY: 0
    property int categoryCount: 6

    Item {
        visible: false
        ChartColour { objectName: "lineColors"; color: Theme.quiet }
        ChartColour { objectName: "lineColors"; color: Theme.sky }
        ChartColour { objectName: "lineColors"; color: Theme.good }
        ChartColour { objectName: "lineColors"; color: Theme.four }
        ChartColour { objectName: "lineColors"; color: Theme.text }
        ChartColour { objectName: "lineColors"; color: Theme.six }
    }

    Item {
        id: area
        objectName: "chartArea"
        readonly property real side: Math.min(parent.width - legend.width - Theme.gap, parent.height)
        width: side; height: side
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.sunken
            border { color: Theme.quiet; width: 2 }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2; height: width
            radius: width / 2
            color: "transparent"
            border { color: Theme.edge; width: 1 }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.035; height: parent.height * 0.14
            radius: 2
            color: Theme.raised
        }

        Template { objectName: "chartRenderer"; ChartRenderer {} }
    }

    Column {
        id: legend
        width: 120
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 8

        Repeater {
            model: chart.categoryCount
            Item {
                width: legend.width; height: 28
                Fill {
                    objectName: "categoryBackings"
                    width: 14; height: 14
                    radius: 7
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    objectName: "categoryNameLabels"
                    x: 24; width: 48; height: parent.height
                    size: 16
                }
                Figure {
                    objectName: "categoryValueLabels"
                    anchors.right: parent.right
                    width: 44; height: parent.height
                    horizontalAlignment: Text.AlignRight
                    size: 20
                }
            }
        }
    }
}
