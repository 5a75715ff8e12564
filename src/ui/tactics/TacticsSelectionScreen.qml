import QtQuick

GameScreen {
    id: screen

    readonly property real columnWidth: (content.width - 3 * Theme.gap) / 4

    NightSky {}

    ToggleGroup { id: activeSet }

    Item {
        id: room
        anchors.fill: screen.content

    // The list of sets.
    Item {
        objectName: "tacticSlotObject"
        anchors.fill: parent

        Heading { id: title; objectName: "slotsHeaderMain"; width: Math.min(implicitWidth, parent.width - help.width - Theme.gap); height: 40; size: 34; elide: Text.ElideRight }
        HelpButton { id: help; dialogBoxName: "UIStrategiesScreenHelpDialogBox"; anchors { left: title.right; leftMargin: Theme.gap; verticalCenter: title.verticalCenter } }
        Label { objectName: "slotsHeaderSub"; y: 40; width: parent.width; height: 28; color: Theme.quiet }

        Row {
            id: slots
            anchors { top: parent.top; topMargin: 84; bottom: parent.bottom }
            spacing: Theme.gap

            Repeater {
                model: 4
                UITacticsSlotWidget { objectName: "tacticsSlot"; width: screen.columnWidth; height: slots.height; group: activeSet }
            }
        }
    }

    // One set being edited, for either side.
    Repeater {
        model: ["battingObject", "bowlingObject"]

        Item {
            id: editor

            readonly property bool isBatting: modelData === "battingObject"

            objectName: modelData
            width: room.width
            height: room.height
            visible: false

            Item {
                width: parent.width; height: Theme.touch
                Heading {
                    objectName: "tacticNameHeader"
                    anchors { left: parent.left; right: renameSet.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    size: 34
                }
                Button {
                    id: renameSet
                    objectName: "tacticNameHeaderEditButton"
                    anchors.right: parent.right
                    icon: "edit"; textId: "KVO_C_Loc_9602"
                }
            }

            Row {
                id: choosers
                anchors { top: parent.top; topMargin: Theme.touch + Theme.gap; bottom: parent.bottom }
                spacing: Theme.gap

                Repeater {
                    model: 4
                    UITacticWidget {
                        objectName: editor.isBatting ? "battingTacticWidget" : "bowlingTacticWidget"
                        width: screen.columnWidth
                        height: choosers.height
                    }
                }
            }
        }
    }

    }

    // The name of a new or renamed set.
    Item {
        objectName: "newTacticPanel"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.veil }
        Blocker {}

        Panel {
            anchors.centerIn: parent
            width: 520; height: panelColumn.implicitHeight + 2 * Theme.margin

            Column {
                id: panelColumn

                anchors { fill: parent; margins: Theme.margin }
                spacing: Theme.gap

                Heading { objectName: "newTacticPanelTitle"; width: parent.width; size: 28 }
                InputField { objectName: "newTacticInput"; width: parent.width; characterLimit: 30 }
                Item {
                    objectName: "invalidNameContainer"
                    width: parent.width; height: 24
                    Row {
                        spacing: 6
                        Icon { name: "error_outline"; size: 20; color: Theme.bad }
                        Label { objectName: "invalidNameReason"; width: 440; size: 14; color: Theme.bad }
                    }
                }
                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap
                    Button { objectName: "cancelNewTacticButton"; textId: "KVO_C_Loc_458" }
                    Button { objectName: "confirmNewTacticButton"; kind: "primary"; textId: "KVO_Dialog_6" }
                }
            }
        }
    }
}
