import QtQuick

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

    readonly property int columns: Math.max(1, Math.floor(width / Math.max(cellWidth, 1) + 0.001))
    readonly property int rowsInView: Math.ceil(height / cellHeight) + 1
    readonly property int firstRow: Math.max(0, Math.floor(contentY / cellHeight))

    // Asks code to fill an entry.
    property Item boundEntry
    property int boundIndex
    signal bind()
    signal refreshed()

    function refresh() {
        contentY = Math.max(0, Math.min(contentY, contentHeight - height))
        refreshed()
    }

    contentWidth: width
    contentHeight: Math.ceil(entryCount / columns) * cellHeight
    flickableDirection: Flickable.VerticalFlick
    interactive: interactable
    clip: true

    // A row that leaves the view at one end comes back at the other.
    readonly property Repeater cells: Repeater {
        parent: grid.contentItem
        model: grid.rowsInView * grid.columns

        Loader {
            required property int index
            readonly property int homeRow: Math.floor(index / grid.columns)
            readonly property int row: homeRow + grid.rowsInView * Math.max(0, Math.ceil((grid.firstRow - homeRow) / grid.rowsInView))
            readonly property int shown: row * grid.columns + index % grid.columns

            // Runs for every entry that comes into view, so it writes only what changes.
            function fill() {
                const inRange = shown < grid.entryCount
                if (visible !== inRange)
                    visible = inRange
                if (!inRange)
                    return
                if (sourceComponent !== grid.entry)
                    sourceComponent = grid.entry
                grid.boundEntry = item
                grid.boundIndex = shown
                grid.bind()
            }

            x: index % grid.columns * grid.cellWidth
            y: row * grid.cellHeight
            width: grid.cellWidth - grid.spacing
            height: grid.cellHeight - grid.spacing
            onShownChanged: fill()
            // Art in an entry that is filled as it comes into view is painted off the frame.
            onLoaded: if (item.asynchronousArt !== undefined) item.asynchronousArt = true
            Component.onCompleted: { grid.refreshed.connect(fill); fill() }
            Component.onDestruction: grid.refreshed.disconnect(fill)
        }
    }

    readonly property Item mark: ScrollMark { view: grid }
}
