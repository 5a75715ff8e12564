import QtQuick

// One tactic at a glance: a picture with three bars for the option, or a diagram of the side, line or length.
Widget {
    implicitWidth: 56
    implicitHeight: 64

    Item {
        objectName: "iconObjects"
        anchors.fill: parent

        Picture { objectName: "tacticImage"; anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 40 }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 3
            // Low, middle and high: the marks grow with the option.
            Repeater {
                model: 3
                Item {
                    width: 12; height: 16
                    Rectangle { anchors.bottom: parent.bottom; width: 12; height: 6 + 5 * index; radius: 2; color: Theme.raised }
                    Rectangle {
                        objectName: "aggression"
                        anchors.bottom: parent.bottom
                        width: 12; height: 6 + 5 * index; radius: 2
                        color: [Theme.good, Theme.gold, Theme.bad][index]
                    }
                }
            }
        }
    }

    Item {
        objectName: "directionObjects"
        anchors.fill: parent

        Rectangle { anchors.centerIn: parent; width: 44; height: 44; radius: 22; color: "#1E5A38"; border.color: Theme.edge }
        // Off side, balanced, leg side.
        Repeater {
            model: ["west", "swap_horiz", "east"]
            Icon { objectName: "side"; anchors.centerIn: parent; name: modelData; size: 30; color: Theme.gold }
        }
        // Short, good length, full.
        Repeater {
            model: ["south", "unfold_more", "north"]
            Icon { objectName: "length"; anchors.centerIn: parent; name: modelData; size: 30; color: Theme.gold }
        }
        // To the off side, either side, to the leg side.
        Repeater {
            model: ["north_west", "north", "north_east"]
            Icon { objectName: "line"; anchors.centerIn: parent; name: modelData; size: 30; color: Theme.gold }
        }
    }
}
