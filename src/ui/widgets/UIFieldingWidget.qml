import QtQuick

// The fielding editor: the layout's pager and pitch on the left, how well the fielders fit and the fielders by zone
// on the right.
Widget {
    id: widget

    // A host that names the field setting itself turns this off.
    property bool showsPlaystyle: true
    readonly property real pitchSide: Math.min(height - pagerBox.height - Theme.gap, width * 0.42)

    implicitWidth: 1232
    implicitHeight: 544

    Item {
        id: left

        width: widget.pitchSide; height: parent.height

        UIFieldingPager { id: pagerBox; objectName: "fieldingPager"; width: parent.width }
        UIFieldingSetupPitch {
            objectName: "fieldingPitch"
            anchors { top: pagerBox.bottom; topMargin: Theme.gap }
            width: widget.pitchSide; height: widget.pitchSide
        }
    }

    Item {
        anchors { left: left.right; leftMargin: Theme.margin; right: parent.right; top: parent.top; bottom: parent.bottom }

        Panel {
            id: cohesionPanel

            width: parent.width; height: 104

            Column {
                anchors { left: parent.left; top: parent.top; margins: Theme.gap }
                width: parent.width * 0.5
                spacing: 6

                Row {
                    spacing: 10
                    Caption { textId: "KVO_C_Loc_9613"; height: 30 }
                    Figure { objectName: "cohesion"; size: 28; height: 30 }
                    Rectangle {
                        objectName: "cohesionStatusBacking"
                        width: status.implicitWidth + 20; height: 28; radius: 14
                        Heading { id: status; objectName: "cohesionStatus"; anchors.centerIn: parent; size: 16; color: Theme.night }
                    }
                }
                Slider { objectName: "cohesionBar"; width: parent.width; interactable: false; color: Theme.good }
                Row {
                    spacing: 10
                    Caption { textId: "KVO_C_Loc_9614"; size: 16 }
                    Figure { objectName: "maxCohesion"; size: 18; color: Theme.quiet }
                }
                Slider { objectName: "maxCohesionBar"; visible: false; width: parent.width; interactable: false }
            }

            Column {
                anchors { right: parent.right; top: parent.top; margins: Theme.gap }
                width: parent.width * 0.42
                spacing: 8

                // Which of the two field settings this is: the power play's or the rest of the innings'.
                Row {
                    visible: widget.showsPlaystyle
                    anchors.right: parent.right
                    spacing: 10
                    Heading { objectName: "playstyleLabel"; size: 22; height: 30; color: Theme.gold }
                    Caption { objectName: "playstyleOversLabel"; height: 30 }
                }

                Item {
                    objectName: "autoOrderContainer"
                    width: parent.width; height: 56
                    Button { objectName: "autoOrderButton"; anchors.fill: parent; icon: "auto_fix_high"; textId: "KVO_C_Loc_9615" }
                }
                Row {
                    objectName: "outOfPositionNotification"
                    width: parent.width
                    spacing: 6
                    Icon { name: "warning"; size: 20; color: Theme.bad }
                    Label { width: parent.width - 26; size: 14; color: Theme.bad; wrapMode: Text.WordWrap; textId: "KVO_C_Loc_9616" }
                }
            }
        }

        Tab { objectName: "playersToggle"; anchors.top: cohesionPanel.bottom; anchors.topMargin: 8; textId: "KVO_C_Loc_9623"; isOn: true }
        Label {
            anchors { top: cohesionPanel.bottom; topMargin: 8; right: parent.right }
            height: Theme.touch; width: parent.width * 0.6
            horizontalAlignment: Text.AlignRight
            size: 14; color: Theme.quiet
            textId: "KVO_C_Loc_9618"
        }

        ScrollView {
            objectName: "listScroll"
            anchors { top: cohesionPanel.bottom; topMargin: 8 + Theme.touch; bottom: parent.bottom; left: parent.left; right: parent.right }

            Column {
                id: groups
                width: parent ? parent.width : 0
                spacing: 4

                Repeater {
                    model: [["closeFielders", "A"], ["ringFielders", "B"], ["deepFielders", "C"]]
                    Column {
                        width: groups.width
                        spacing: 4

                        Caption { textId: ["KVO_C_Loc_9624", "KVO_C_Loc_9625", "KVO_C_Loc_9626"][index]; height: 28 }
                        Column {
                            objectName: modelData[0]
                            width: parent.width
                            spacing: 4
                            Template { UIFieldingSetupPlayerEntry { width: parent ? parent.width : 600 } }
                        }
                    }
                }
            }
        }
    }
}
