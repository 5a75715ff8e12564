import QtQuick

// A background effect that only the higher qualities keep.
Widget {
    anchors.fill: parent

    Widget {
        objectName: "sparkles"
        property string behaviour: "UIQualityController"
    }
}
