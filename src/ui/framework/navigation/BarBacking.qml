import QtQuick

// The ground of a bar. It keeps presses from the screen under it.
Rectangle {
    anchors.fill: parent
    color: Theme.night

    Blocker {}
}
