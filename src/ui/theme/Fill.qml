import QtQuick

// A rectangle whose `color` runs down into `endColor`.
Rectangle {
    id: fill

    property color endColor: color

    gradient: Gradient {
        GradientStop { position: 0; color: fill.color }
        GradientStop { position: 1; color: fill.endColor }
    }
}
