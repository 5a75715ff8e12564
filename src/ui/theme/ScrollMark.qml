import QtQuick

// Shows how much of a vertical list is in view.
Rectangle {
    required property Flickable view

    parent: view
    x: view.width - width
    y: view.height * Math.max(0, Math.min(view.visibleArea.yPosition, 1 - view.visibleArea.heightRatio))
    width: 4
    height: view.height * view.visibleArea.heightRatio
    radius: 2
    visible: view.contentHeight > view.height + 1
    color: Theme.quiet
    opacity: view.moving ? 0.8 : 0.35
}
