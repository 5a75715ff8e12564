import QtQuick

// The emblems of one quality level.
Widget {
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 8

        UIDebugLevelHeader {}
        Flow {
            objectName: "emblemGrid"
            width: parent.width
            spacing: 10
            Template { UIDebugEmblemCell {} }
        }
    }
}
