import QtQuick

// Line graphs of a match by over, a side each: the value axis up the left, the overs along the bottom.
Widget {
    id: chart

    // The chart's options; see ChartOptions.
    property real valuePaddingTopPerc: 0.1
    property real valuePaddingBotPerc: 0
    property bool valueAxisFromZero: false
    property int valueDecimals: 0
    property int seriesDecimals: 0
    property real lineWidth: 4
    property bool lineAddFill: false
    property bool lineFillToBottom: true
    property real extraSpacing: 16
    property real extraInitialOffset: 4

    // Shapes by number: 0 none, 1 square, 2 rounded square, 3 circle, 4 triangle, 5 diamond, 6 pentagon,
    // 7 hexagon, 8 cross, 9 star.
    property int pointShape: 3
    property real pointSize: 14
    property int innerPointShape: 3
    property real innerPointSize: 6
    property int outerPointShape: 0
    property real outerPointSize: 18
    // A wicket is a cross above its over.
    property int extraShape: 8
    property real extraSize: 12
    property real extraAngle: 45
    property color defaultColor: Theme.quiet

    property int valueLabelCount: 5
    property int seriesLabelCount: 20

    Item {
        id: palette
        visible: false
        ChartColour { objectName: "lineColors"; color: Theme.four }
        ChartColour { objectName: "lineColors"; color: Theme.six }
        ChartColour { objectName: "pointColors"; color: Theme.four }
        ChartColour { objectName: "pointColors"; color: Theme.six }
        ChartColour { objectName: "innerColors"; color: Theme.night }
        ChartColour { objectName: "innerColors"; color: Theme.night }
        ChartColour { objectName: "fillColors"; color: Qt.rgba(Theme.four.r, Theme.four.g, Theme.four.b, 0.25) }
        ChartColour { objectName: "fillColors"; color: Qt.rgba(Theme.six.r, Theme.six.g, Theme.six.b, 0.25) }
        ChartColour { objectName: "extraColors"; color: Theme.bad }
        ChartColour { objectName: "extraColors"; color: Theme.bad }
    }

    Item {
        id: area
        objectName: "chartArea"
        anchors { fill: parent; leftMargin: 44; bottomMargin: 30; topMargin: 14; rightMargin: 14 }

        Repeater {
            model: chart.valueLabelCount
            Rectangle {
                width: area.width; height: 1
                y: area.height - index * area.height / Math.max(1, chart.valueLabelCount - 1)
                color: index === 0 ? Theme.quiet : Theme.edge
            }
        }

        Template { objectName: "chartRenderer"; ChartRenderer {} }
    }

    Repeater {
        model: chart.valueLabelCount
        Label {
            objectName: "valueLabels"
            width: 36; height: 20
            x: 0
            y: area.y + area.height - index * area.height / Math.max(1, chart.valueLabelCount - 1) - height / 2
            horizontalAlignment: Text.AlignRight
            size: 14
            color: Theme.quiet
        }
    }

    Repeater {
        model: chart.seriesLabelCount
        Group {
            objectName: "seriesCanvasGroup"
            width: 32; height: 22
            x: area.x + index * area.width / Math.max(1, chart.seriesLabelCount - 1) - width / 2
            y: area.y + area.height + 6
            Label {
                objectName: "seriesLabels"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                size: 14
                color: Theme.quiet
            }
        }
    }
}
