import QtQuick
import QtQuick.Layouts

// The editor of the two orders: the tabs, what the shown order offers (its best order, and for the bowling a clear or
// the filling of the overs left without a bowler), then the eleven's batting places or the bowlers with their overs.
Widget {
    id: editor

    // Two columns of rows, as tall as the room allows.
    readonly property real rowGap: 6
    // The room that six batting rows at their full height take, with the hint above them.
    readonly property real fullHeight: 2 * 12 + 28 + 6 * 76 + 5 * rowGap

    implicitWidth: 1232
    implicitHeight: 560

    Group {
        objectName: "canvasGroup"
        anchors.fill: parent

        ToggleGroup { id: orders }

        RowLayout {
            id: header

            objectName: "headerContainer"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 56
            spacing: Theme.gap

            Tab { objectName: "battingOrderToggle"; tag: "battingOrderTab"; group: orders; textId: "KVO_Squad_6"; icon: "sports_cricket"; Layout.fillHeight: true; Layout.preferredWidth: 260; Layout.minimumWidth: 120 }
            Tab { objectName: "bowlingOrderToggle"; tag: "bowlingOrderTab"; group: orders; textId: "KVO_Squad_7"; icon: "sports_baseball"; Layout.fillHeight: true; Layout.preferredWidth: 260; Layout.minimumWidth: 120 }
            HelpButton { dialogBoxName: "UIPlayerOrderScreenHelpDialogBox" }
            Item { Layout.fillWidth: true }

            // Shown while an over has no bowler, in place of the best order and the clear.
            Rectangle {
                objectName: "autoFillContainer"
                visible: false
                Layout.fillHeight: true
                Layout.preferredWidth: fill.implicitWidth + 24
                Layout.maximumWidth: editor.width * 0.6
                radius: Theme.controlCorner
                color: Qt.darker(Theme.bad, 2.6)
                border.color: Theme.bad

                RowLayout {
                    id: fill

                    anchors { fill: parent; leftMargin: 12; rightMargin: 4; topMargin: 4; bottomMargin: 4 }
                    spacing: 10

                    Icon { name: "warning"; size: 24; color: Theme.bad }
                    Caption { textId: "KVO_Order_6"; size: 15; color: Theme.text; elide: Text.ElideRight; Layout.maximumWidth: 260 }
                    Heading { objectName: "autoFillOvers"; size: 18; color: Theme.gold; elide: Text.ElideRight; Layout.fillWidth: true; Layout.maximumWidth: 220 }
                    Button { objectName: "autoFillButton"; textId: "KVO_Order_5"; icon: "bolt"; kind: "primary"; textSize: 18; Layout.fillHeight: true; Layout.maximumWidth: 220 }
                }
            }
            Button { objectName: "clearBowlingOrderButton"; textId: "KVO_Order_4"; icon: "delete_forever"; textSize: 18; Layout.fillHeight: true; Layout.maximumWidth: 240 }
            Button { objectName: "autoOrderButton"; textId: "KVO_Order_3"; icon: "format_list_numbered"; textSize: 18; Layout.fillHeight: true; Layout.maximumWidth: 260 }
            Button { objectName: "confirmButton"; textId: "KVO_Order_9"; icon: "check"; kind: "primary"; visible: false; Layout.fillHeight: true }
        }

        Panel {
            id: body

            anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 8 }
            height: Math.min(parent.height - header.height - 8, editor.fullHeight)

            // By order: the batting places, then the bowlers.
            Item {
                objectName: "stateContainers"
                anchors { fill: parent; margins: 12 }

                Paragraph { id: battingHint; anchors { left: parent.left; right: parent.right; top: parent.top } textId: "KVO_Order_1"; size: 14; height: 20; color: Theme.quiet; maximumLineCount: 1; elide: Text.ElideRight }
                ScrollView {
                    id: battingView

                    anchors { left: parent.left; right: parent.right; top: battingHint.bottom; topMargin: 8; bottom: parent.bottom }

                    GridLayout {
                        id: battingGrid

                        readonly property real rowHeight: Math.max(60, Math.min(76, Math.floor((battingView.height - 5 * editor.rowGap) / 6) - 1))

                        width: battingView.width
                        height: 6 * rowHeight + 5 * editor.rowGap
                        flow: GridLayout.TopToBottom
                        rows: 6
                        rowSpacing: editor.rowGap
                        columnSpacing: Theme.gap

                        Repeater {
                            model: 11

                            UIPlayerOrderScreenBattingEntry {
                                objectName: "battingOrderEntries"
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: battingGrid.rowHeight
                                Layout.maximumHeight: battingGrid.rowHeight
                            }
                        }
                    }
                }
            }
            Item {
                objectName: "stateContainers"
                anchors { fill: parent; margins: 12 }
                visible: false

                Paragraph { id: bowlingHint; anchors { left: parent.left; right: parent.right; top: parent.top } textId: "KVO_Order_2"; size: 14; height: 20; color: Theme.quiet; maximumLineCount: 1; elide: Text.ElideRight }
                ScrollView {
                    id: bowlingView

                    anchors { left: parent.left; right: parent.right; top: bowlingHint.bottom; topMargin: 8; bottom: parent.bottom }

                    Grid {
                        id: bowlers

                        readonly property real rowHeight: Math.max(60, Math.min(84, (bowlingView.height - 4 * editor.rowGap) / 5))

                        objectName: "bowlingEntryList"
                        width: bowlingView.width
                        columns: 2
                        flow: Grid.TopToBottom
                        rows: Math.ceil(Math.max(1, children.length - 1) / 2)
                        rowSpacing: editor.rowGap
                        columnSpacing: Theme.gap

                        Template { UIPlayerOrderScreenBowlingEntry { width: (bowlers.width - Theme.gap) / 2; height: bowlers.rowHeight } }
                    }
                }
            }
        }
    }

    UIPlayerOrderScreenSelectBowlerWidget { objectName: "selectBowlerWidget"; anchors.fill: parent; visible: false }
}
