import QtQuick

// Scrolls its one child, which takes the view's width (or for a horizontal view its height) and sets its own length.
Flickable {
    id: view

    property bool horizontal: false
    property bool interactable: true
    default property Item content

    onContentChanged: content.parent = contentItem
    contentWidth: horizontal && content ? content.width : width
    contentHeight: !horizontal && content ? content.height : height
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    interactive: interactable
    clip: true

    readonly property Item mark: ScrollMark { view: view }
}
