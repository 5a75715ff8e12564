import QtQuick

// A picture at the scale that makes the reference art `referenceSize` high. The art's sizes are in its own units.
Picture {
    property real referenceSize: 173
    required property real referenceHeight
    required property size artSize

    width: artSize.width * referenceSize / referenceHeight
    height: artSize.height * referenceSize / referenceHeight
}
