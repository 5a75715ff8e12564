import QtQuick

// The root of a dialog's layout that draws all of itself. Most dialogs are a `PanelDialog`.
Widget {
    // A dialog with a higher one is drawn above.
    property int childIndex: 0
    property bool hideBackgroundOnShow: false

    anchors.fill: parent
}
