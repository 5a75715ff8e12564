import QtQuick

// The kits of one quality level.
Widget {
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 8

        UIDebugLevelHeader {}
        Flow {
            objectName: "kitGrid"
            width: parent.width
            spacing: 10
            Template { UIDebugKitCell {} }
        }
    }
}
