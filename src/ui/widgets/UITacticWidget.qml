import QtQuick

// The chooser of one tactic: its name, its picture, three options and what the chosen one gains and costs.
Widget {
    id: chooser

    implicitWidth: 290
    implicitHeight: 520

    ToggleGroup { id: options }

    Panel { anchors.fill: parent }

    Column {
        id: column
        anchors { fill: parent; margins: Theme.gap }
        spacing: 10

        Heading { objectName: "headerLabel"; width: parent.width; size: 22; horizontalAlignment: Text.AlignHCenter }

        Item {
            width: parent.width
            height: Math.min(150, chooser.height * 0.26)

            Picture { objectName: "tacticImage"; anchors.centerIn: parent; width: parent.height; height: parent.height }
            UIPitchIcon { objectName: "pitch"; anchors.centerIn: parent; width: parent.height; height: parent.height }
        }

        Figure {
            objectName: "tacticLabel"
            width: parent.width
            size: 20
            color: Theme.gold
            horizontalAlignment: Text.AlignHCenter
        }

        Repeater {
            model: 3

            Toggle {
                objectName: "optionToggle"
                width: column.width
                height: Theme.touch
                group: options

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.controlCorner
                    color: parent.isOn ? Qt.alpha(Theme.gold, 0.16) : parent.isHovered ? Qt.lighter(Theme.raised, 1.15) : Theme.raised
                    border { color: parent.isOn ? Theme.gold : Theme.edge; width: parent.isOn ? 2 : 1 }
                }
                Heading {
                    objectName: "optionLabel"
                    anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                    size: 18
                    color: parent.isOn ? Theme.gold : Theme.text
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        Item { width: 1; height: 2 }

        Repeater { model: 2; UITacticTraitWidget { objectName: "positiveTrait"; width: column.width } }
        Repeater { model: 2; UITacticTraitWidget { objectName: "negativeTrait"; width: column.width } }
    }
}
