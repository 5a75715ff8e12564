import QtQuick

// Swatches for the four colours of a kit, with a tab for each colour.
Widget {
    implicitWidth: 420
    implicitHeight: 260

    ToggleGroup { id: modes }
    ToggleGroup { id: swatchGroup }

    Column {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Row {
            spacing: 8
            Repeater {
                model: ["KVO_C_Loc_7489", "KVO_C_Loc_7490", "KVO_C_Loc_7491", "KVO_C_Loc_7492"]
                Tab { objectName: "colorModeToggles"; group: modes; isOn: index === 0; textId: modelData }
            }
        }
        Caption { objectName: "colorTitle" }
        Flow {
            objectName: "swatches"
            width: parent.width
            spacing: 8

            Template {
                objectName: "swatchTemplate"

                Toggle {
                    id: swatch

                    group: swatchGroup
                    width: Theme.touch; height: Theme.touch

                    Rectangle {
                        objectName: "swatchColour"
                        anchors.fill: parent
                        radius: Theme.controlCorner
                        border { color: swatch.isOn ? Theme.gold : Theme.edge; width: swatch.isOn ? 3 : 1 }
                    }
                }
            }
        }
    }
}
