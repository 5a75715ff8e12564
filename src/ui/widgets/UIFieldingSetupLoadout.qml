import QtQuick

// The layout cards of a play style in three columns, from the most careful to the most attacking.
Widget {
    implicitWidth: 820
    implicitHeight: 420

    Row {
        id: columns
        anchors.fill: parent
        spacing: Theme.gap

        Repeater {
            model: ["conservativeLoadouts", "standardLoadouts", "aggressiveLoadouts"]
            Column {
                objectName: modelData
                width: (columns.width - 2 * Theme.gap) / 3
                spacing: Theme.gap / 2
                Template { UIFieldingLoadoutEntry { width: 260 } }
            }
        }
    }
}
