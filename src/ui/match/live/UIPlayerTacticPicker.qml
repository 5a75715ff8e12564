import QtQuick

// Three chips, one of which is on: defensive, balanced, aggressive.
Widget {
    ToggleGroup { id: mindsets }
    Row {
        anchors.fill: parent
        spacing: 4
        Repeater {
            model: ["KVO_C_Loc_9820", "KVO_C_Loc_9821", "KVO_C_Loc_9822"]
            Chip { objectName: "mindsetToggle"; group: mindsets; width: 74; height: parent.height; textId: modelData }
        }
    }
}
