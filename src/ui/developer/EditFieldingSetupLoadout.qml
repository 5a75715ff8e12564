import QtQuick
import QtQuick.Layouts

// The editor's layout cards: the play style's toggles, then its cards in three columns by aggression.
Widget {
    implicitWidth: 700
    implicitHeight: 440

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            spacing: 10
            ToggleGroup { id: playstyles }
            Repeater {
                model: ["KVO_Dev_40", "KVO_Dev_41"]
                Chip { objectName: "playstyleToggles"; tag: "playstyle" + index; group: playstyles; textId: modelData
                       isOn: index === 0; width: 180 }
            }
        }

        // One card is the current layout's, whichever its column.
        ToggleGroup { id: cards }

        ScrollView {
            id: view
            Layout.fillWidth: true
            Layout.fillHeight: true

            Row {
                width: view.width
                spacing: 10

                Repeater {
                    model: ["conservativeLoadouts", "standardLoadouts", "aggressiveLoadouts"]
                    Column {
                        id: column
                        objectName: modelData
                        width: (view.width - 20) / 3
                        spacing: 8
                        Template { EditFieldingLoadoutEntry { width: column.width; group: cards } }
                    }
                }
            }
        }
    }
}
