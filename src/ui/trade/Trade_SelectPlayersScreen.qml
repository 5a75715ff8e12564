import QtQuick
import QtQuick.Layouts

// One trade challenge: its requirements and reward on the left, and on the right its slots with the ways to fill them
// and to finish; the panel of free reserves while a slot is being filled, and the search filter over everything.
GameScreen {
    id: screen

    NightSky {}

    RowLayout {
        id: header

        anchors { left: screen.content.left; right: screen.content.right; top: screen.content.top }
        height: Theme.touch
        spacing: Theme.gap

        Icon { name: "swap_horiz"; size: 34; color: Theme.gold }
        Heading { objectName: "m_HeaderText"; size: 32; elide: Text.ElideRight; Layout.maximumWidth: implicitWidth; Layout.fillWidth: true }
        HelpButton { dialogBoxName: "UITradeScreenHelpDialogBox" }
        Item { Layout.fillWidth: true }
    }

    Item {
        id: body

        anchors { left: screen.content.left; right: screen.content.right; top: header.bottom; topMargin: 12; bottom: screen.content.bottom }

        // The requirements and the reward.
        Panel {
            id: requirements

            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: Math.min(360, Math.max(300, parent.width * 0.28))

            ColumnLayout {
                anchors { fill: parent; margins: Theme.gap }
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true

                    Caption { textId: "KVO_TradePick_1"; elide: Text.ElideRight; Layout.fillWidth: true }
                    Figure { objectName: "m_RequirementsCountText"; size: 22; color: Theme.gold }
                }
                ScrollView {
                    id: rows

                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Group {
                        objectName: "m_RequirementsCanvasGroup"
                        width: rows.width
                        height: list.height

                        Column {
                            id: list

                            objectName: "m_RequirementsTextGrid"
                            width: parent.width
                            spacing: 6

                            Template { UITradeLogicRequirementEntry { width: parent ? parent.width : 0 } }
                        }
                    }
                }
                // While a slot is being filled the requirements can be tapped.
                Label {
                    textId: "KVO_TradePick_19"
                    color: Theme.sky
                    size: 14
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    visible: picking.visible
                    Layout.fillWidth: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    UIRewardItem {
                        objectName: "m_RewardWidget"
                        Layout.preferredWidth: Math.min(110, (body.height - 260) * 132 / 176)
                        Layout.preferredHeight: Layout.preferredWidth * 176 / 132
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4

                        Caption { textId: "KVO_TradePick_2"; elide: Text.ElideRight; Layout.fillWidth: true }
                        Paragraph { textId: "KVO_TradePick_22"; color: Theme.quiet; size: 14; maximumLineCount: 4; elide: Text.ElideRight; Layout.fillWidth: true }
                    }
                }
            }
        }

        Item {
            id: work

            anchors { left: requirements.right; leftMargin: Theme.gap; right: parent.right; top: parent.top; bottom: parent.bottom }

            // The slots, and the ways to fill them and to finish.
            ColumnLayout {
                objectName: "m_StateObjects"
                anchors.fill: parent
                spacing: 12

                Panel {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Item {
                        id: room

                        anchors { fill: parent; margins: Theme.gap }

                        Flow {
                            id: slots

                            objectName: "m_SlotsLayout"

                            // As large as the slots that the challenge asks for can be, six to a row at most. Code sets
                            // how many it asks for.
                            property int slotCount: 6
                            readonly property int shown: Math.max(1, slotCount)
                            readonly property int slotColumns: Math.min(6, shown)
                            readonly property int slotRows: Math.ceil(shown / slotColumns)
                            readonly property real slotWidth: Math.max(40, Math.floor(Math.min(190, (room.width - (slotColumns - 1) * 12 - 1) / slotColumns,
                                                                                               (room.height - (slotRows - 1) * 12) / slotRows / 1.4)))

                            anchors.centerIn: parent
                            width: slotColumns * slotWidth + (slotColumns - 1) * spacing
                            spacing: 12

                            Repeater {
                                model: 11

                                UITradePlayerSlot { objectName: "m_PlayerSlots"; tag: "slot" + (index + 1); width: slots.slotWidth; height: slots.slotWidth * 1.4 }
                            }
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    Button { objectName: "m_AutoPickButton"; icon: "auto_fix_high"; textId: "KVO_TradePick_3" }
                    Button { objectName: "m_ClearButton"; icon: "delete_sweep"; textId: "KVO_TradePick_4" }
                    Item { Layout.fillWidth: true }
                    Button { objectName: "m_ConfirmButton"; kind: "primary"; icon: "swap_horiz"; textId: "KVO_C_Loc_2147"; Layout.minimumWidth: 200 }
                }
            }

            // A slot being filled.
            Item {
                id: picking

                objectName: "m_StateObjects"
                anchors.fill: parent
                visible: false

                UITradeSelectPlayerPanel { objectName: "m_SelectPlayerPanel"; anchors.fill: parent }
            }
        }

        // The search filter, over everything.
        Panel {
            objectName: "m_StateObjects"
            anchors.fill: parent
            visible: false

            ColumnLayout {
                anchors { fill: parent; margins: Theme.gap }
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true

                    Button { objectName: "m_FilterBackButton"; icon: "arrow_back"; textId: "KVO_TradePick_18" }
                    Item { Layout.fillWidth: true }
                }
                UICricketerFilter { objectName: "m_CricketerFilter"; Layout.fillWidth: true; Layout.fillHeight: true }
            }
        }
    }
}
