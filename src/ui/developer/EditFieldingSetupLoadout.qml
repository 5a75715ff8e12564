import QtQuick
import QtQuick.Layouts

// The editor's layout cards: the play style's toggles, then its cards in a row for each aggression.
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

        // One card is the current layout's, whichever its row.
        ToggleGroup { id: cards }

        ScrollView {
            id: view
            Layout.fillWidth: true
            Layout.fillHeight: true

            // A row for each aggression, from the most careful to the most attacking, two cards abreast so that
            // their names have room.
            Column {
                width: view.width
                spacing: 10

                Repeater {
                    model: ["conservativeLoadouts", "standardLoadouts", "aggressiveLoadouts"]
                    Flow {
                        id: row
                        objectName: modelData
                        width: view.width
                        spacing: 10
                        Template { EditFieldingLoadoutEntry { width: (row.width - 10) / 2; group: cards } }
                    }
                }
            }
        }
    }
}
