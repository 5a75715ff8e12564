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
    // The share that is drawn, from the left. What is partly filled is squeezed, not cut.
    property real fillAmount: 1

    readonly property int columns: mirrorHorizontally ? 2 : 1
    readonly property int rows: mirrorVertically ? 2 : 1

    Repeater {
        model: image.fillAmount < 0.001 ? 0 : image.columns * image.rows

        Item {
            id: part

            required property int index
            readonly property int column: index % image.columns
            readonly property int row: Math.floor(index / image.columns)
            readonly property real fullWidth: image.width / image.columns

            x: column * fullWidth
            y: row * height
            width: Math.max(0, Math.min(fullWidth, image.width * image.fillAmount - x))
            height: image.height / image.rows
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
