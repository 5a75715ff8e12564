import QtQuick

// Vector art by its address ("Icons/Sprite0"), fitted into the element and multiplied by `color`.
Item {
    id: picture

    property string sprite
    property color color: "white"
    // The share that is shown, from the left.
    property real fillAmount: 1
    property bool preserveAspect: true
    property alias mirror: image.mirror
    // Painted away from the frame, and shown when ready: for the entries of long lists.
    property alias asynchronous: image.asynchronous
    // The size of the art as it is painted, which a fitted picture may leave narrower or lower than the element.
    readonly property alias paintedWidth: image.paintedWidth
    readonly property alias paintedHeight: image.paintedHeight

    // Sizes go in steps, so that a picture that is being resized is not painted again for every pixel.
    function pixels(units) { return 16 * Math.ceil(units * Scene.pixelScale * 1.25 / 16) }

    Item {
        width: picture.width * picture.fillAmount
        height: picture.height
        clip: picture.fillAmount < 1

        Image {
            id: image

            width: picture.width
            height: picture.height
            source: Scene.artSource(picture.sprite, picture.color, width > 0 && height > 0)
            sourceSize: Qt.size(picture.pixels(width), picture.pixels(height))
            fillMode: picture.preserveAspect ? Image.PreserveAspectFit : Image.Stretch
            opacity: picture.color.a
        }
    }
}
