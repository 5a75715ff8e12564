import QtQuick

// One set of tactics in the list: a card that can be put in use, renamed and edited, or an empty place for a new set.
Widget {
    id: slot

    property ToggleGroup group

    implicitWidth: 280
    implicitHeight: 420

    Panel {
        anchors.fill: parent
        border { color: activeToggle.isOn && filled.visible ? Theme.gold : Theme.edge; width: activeToggle.isOn && filled.visible ? 2 : 1 }
    }

    Item {
        id: filled

        objectName: "filledObject"
        anchors { fill: parent; margins: Theme.gap }

        Item {
            width: parent.width; height: 30
            Rectangle {
                objectName: "selectedSlotObject"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: inUse.implicitWidth + 20; height: 28; radius: 14
                color: Theme.gold
                Heading { id: inUse; anchors.centerIn: parent; size: 16; color: Theme.ink; textId: "KVO_C_Loc_9603" }
            }
            Icon { objectName: "battingObject"; anchors.right: parent.right; name: "sports_cricket"; color: Theme.quiet }
            Icon { objectName: "bowlingObject"; anchors.right: parent.right; name: "sports_baseball"; color: Theme.quiet }
        }

        Item {
            y: 44; width: parent.width; height: Theme.touch

            Heading {
                objectName: "presetName"
                anchors { left: parent.left; right: rename.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                size: 26
            }
            Button {
                id: rename
                objectName: "editPresetNameButton"
                anchors.right: parent.right
                width: Theme.touch; height: Theme.touch
                kind: "flat"; icon: "edit"
            }
        }

        UITacticAggressionContainer {
            objectName: "aggressionWidget"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104 + Math.max(0, (parent.height - 104 - 122 - height) / 2)
            scale: Math.min(1.3, parent.width / Math.max(width, 1))
        }

        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            spacing: 10

            Toggle {
                id: activeToggle

                objectName: "activeSlotToggle"
                width: parent.width; height: 56
                group: slot.group

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.controlCorner
                    color: activeToggle.isOn ? Qt.alpha(Theme.good, 0.18) : Theme.raised
                    border { color: activeToggle.isOn ? Theme.good : Theme.edge; width: activeToggle.isOn ? 2 : 1 }
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Icon { name: activeToggle.isOn ? "check_circle" : "radio_button_unchecked"; color: activeToggle.isOn ? Theme.good : Theme.quiet }
                    Heading { size: 20; textId: activeToggle.isOn ? "KVO_C_Loc_9603" : "KVO_C_Loc_9604"; color: activeToggle.isOn ? Theme.good : Theme.text }
                }
            }

            Button { objectName: "editButton"; width: parent.width; icon: "tune"; textId: "KVO_C_Loc_9605" }
        }
    }

    Item {
        objectName: "emptyObject"
        anchors { fill: parent; margins: Theme.gap }

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: Theme.gap

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "add_circle_outline"; size: 64; color: Theme.quiet }
            Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; textId: "KVO_C_Loc_9607" }
            Button { objectName: "newSlotButton"; width: parent.width; icon: "add"; textId: "KVO_C_Loc_9606" }
        }
    }
}
