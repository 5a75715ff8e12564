import QtQuick

// Three chips, one of which is on: defensive, balanced, aggressive. All three are set in the one size of type that
// lets the longest of them fit, so none is cut short or smaller than the others.
Widget {
    id: picker

    readonly property int textSize: {
        let size = 18
        for (let i = 0; i < chips.count; ++i) {
            const chip = chips.itemAt(i)
            if (chip && chip.naturalWidth > 0)
                size = Math.min(size, Math.floor(18 * (chip.width - 16) / chip.naturalWidth))
        }
        return Math.max(12, size)
    }

    ToggleGroup { id: mindsets }
    Row {
        id: chipRow
        anchors.fill: parent
        spacing: 4
        Repeater {
            id: chips
            model: ["KVO_C_Loc_9820", "KVO_C_Loc_9821", "KVO_C_Loc_9822"]
            Chip {
                readonly property real naturalWidth: metrics.advanceWidth
                objectName: "mindsetToggle"; group: mindsets; width: (picker.width - 8) / 3; height: chipRow.height
                textId: modelData; textSize: picker.textSize
                TextMetrics {
                    id: metrics
                    font { family: Theme.displayFont; bold: true; pixelSize: 18; capitalization: Font.AllUppercase; letterSpacing: 0.5 }
                    text: Scene.language >= 0 ? Scene.localise(modelData) : ""
                }
            }
        }
    }
}
