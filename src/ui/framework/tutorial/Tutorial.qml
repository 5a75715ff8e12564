import QtQuick

// The tutorial's overlay, above the screens and the dialogs. Its pop-ups and masks are made in the container.
Widget {
    anchors.fill: parent

    Item { objectName: "templateContainer"; anchors.fill: parent }
}
