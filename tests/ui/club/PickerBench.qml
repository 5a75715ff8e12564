import QtQuick

// The kit entries and the colour palette beside the preview that they redraw.
Widget {
    anchors.fill: parent

    NightSky {}

    Row {
        x: Theme.margin; y: 90
        spacing: Theme.gap

        UIKitMakerWidget { objectName: "preview"; width: 200; height: 200 }
        Repeater { model: 2; UIKitSelectionEntry { objectName: "kits" } }
        UIColourPalette { objectName: "palette" }
    }
}
