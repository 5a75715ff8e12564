import QtQuick

// A symmetric picture, drawn from its left half, its top half or its top left quarter.
Item {
    id: image

    property string sprite
    property color color: "white"
    property bool mirrorHorizontally
    property bool mirrorVertically
    // Above 0 the art is a whole `SlicedPicture`, whose left or top edge is also drawn opposite.
    property int slice: 0
    // The share that is drawn. What is partly filled is squeezed, not cut.
    property real fillAmount: 1
    // "horizontal" fills across, "vertical" up or down, and "radial" both ways at once.
    property string fillMethod: "horizontal"
    // 0 fills from the right and the top, any other from the left and the bottom.
    property int fillOrigin: 1

    readonly property int columns: mirrorHorizontally ? 2 : 1
    readonly property int rows: mirrorVertically ? 2 : 1
    readonly property real fillWidth: fillMethod === "vertical" ? width : width * fillAmount
    readonly property real fillHeight: fillMethod === "horizontal" ? height : height * fillAmount
    readonly property real fillX: fillOrigin === 0 ? width - fillWidth : 0
    readonly property real fillY: fillOrigin === 0 ? 0 : height - fillHeight

    Repeater {
        model: image.fillAmount < 0.001 ? 0 : image.columns * image.rows

        Item {
            id: part

            required property int index
            readonly property string tag: "part"
            readonly property int column: index % image.columns
            readonly property int row: Math.floor(index / image.columns)
            readonly property real fullWidth: image.width / image.columns
            readonly property real fullHeight: image.height / image.rows

            // Each corner of the part is kept within what is filled.
            function within(value, from, size) { return Math.max(from, Math.min(from + size, value)) }

            x: within(column * fullWidth, image.fillX, image.fillWidth)
            y: within(row * fullHeight, image.fillY, image.fillHeight)
            width: within((column + 1) * fullWidth, image.fillX, image.fillWidth) - x
            height: within((row + 1) * fullHeight, image.fillY, image.fillHeight) - y
            clip: image.slice > 0
            transform: Scale {
                origin { x: part.width / 2; y: part.height / 2 }
                xScale: part.column ? -1 : 1
                yScale: part.row ? -1 : 1
            }

            Picture { anchors.fill: parent; sprite: image.slice ? "" : image.sprite; color: image.color; preserveAspect: false }
            SlicedPicture { width: image.width; height: image.height; sprite: image.slice ? image.sprite : ""; slice: image.slice }
        }
    }
}
