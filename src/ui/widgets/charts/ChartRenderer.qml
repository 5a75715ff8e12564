import QtQuick

// What a chart draws one of its meshes with. It covers the drawing area, whose centre is the chart's origin.
Mesh {
    anchors.fill: parent
}
