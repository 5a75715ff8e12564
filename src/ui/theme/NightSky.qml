import QtQuick

// The ground of the front end: a dark sky over the glow of the outfield.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 0.62; color: "#10294A" }
        GradientStop { position: 1; color: "#0D3A33" }
    }
}
