import QtQuick
import Scene

// A list or grid of any length that makes only the entries in view. Set `cellWidth` (a list takes the whole width) and
// `cellHeight`, and write one entry inside it; the entry is sized to its cell less the spacing.
Flickable {
    id: grid

    default property Component entry
    property int entryCount
    property real cellWidth: width
    property real cellHeight: 64
    property int spacing: 8
    property bool interactable: true

    readonly property alias columns: cells.columns

    function refresh() {
        contentY = Math.max(0, Math.min(contentY, contentHeight - height))
        cells.refill()
    }

    contentWidth: width
    contentHeight: Math.ceil(entryCount / columns) * cellHeight
    flickableDirection: Flickable.VerticalFlick
    interactive: interactable
    clip: true

    // Places the entries in code as the view moves, and asks code to fill each that comes to show another index.
    readonly property CellGrid cells: CellGrid {
        id: cells
        parent: grid.contentItem
        view: grid
        entry: grid.entry
        entryCount: grid.entryCount
        cellWidth: grid.cellWidth
        cellHeight: grid.cellHeight
        spacing: grid.spacing
    }

    readonly property Item mark: ScrollMark { view: grid }
}
