import QtQuick
import QtQuick.Layouts

// The free reserves that may fill one slot, a page at a time: the sort by rating, the unsellable-only switch, the
// search filter and the market, a grid of cards ending in the market's tile, and the card picked, which can be kept,
// taken out again or given up for the card the slot had.
Widget {
    id: panel

    // Cards on a page, as the grid has room for two rows of them beside its market tile.
    property int entriesPerPage: 9
    // Five to a row and two rows in view, whichever is the tighter.
    readonly property real cardWidth: Math.max(60, Math.min(118, (grid.width - 12 - 4 * 10) / 5,
                                                            ((grid.height - 12 - 10) / 2 - 22) / 1.4))

    implicitWidth: 900
    implicitHeight: 480

    Panel { anchors.fill: parent }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Heading { textId: "KVO_TradePick_7"; size: 24; elide: Text.ElideRight; Layout.fillWidth: true; Layout.minimumWidth: 80 }
            ToggleSortContainer { objectName: "m_OVRToggle"; textId: "KVO_TradePick_9" }
            Switch { objectName: "m_ShowUnsellablesToggle" }
            Label { textId: "KVO_TradePick_8"; color: Theme.quiet; size: 15; elide: Text.ElideRight; Layout.maximumWidth: 150 }
            Button {
                objectName: "m_FilterButton"
                icon: "filter_list"
                textId: "KVO_TradePick_10"

                Rectangle {
                    objectName: "m_FiltersONObjects"
                    anchors { right: parent.right; top: parent.top; margins: -6 }
                    width: 24; height: 24; radius: 12
                    color: Theme.gold
                    visible: false

                    Figure { objectName: "m_FiltersCountText"; anchors.centerIn: parent; size: 14; color: Theme.ink }
                }
            }
            Button {
                objectName: "m_ClearFilterButton"
                icon: "filter_list_off"
                Layout.preferredWidth: Theme.touch
                visible: filtersOn.visible

                // Shown with the count, while any filter setting is on.
                Item { id: filtersOn; objectName: "m_FiltersONObjects"; visible: false }
            }
            Button { objectName: "m_MarketButton"; icon: "storefront"; textId: "KVO_TradePick_12" }
        }

        // Shown when the challenge tests the cards' attributes: the marks under the cards say which.
        Label {
            objectName: "m_PlayerStatsHeading"
            textId: "KVO_TradePick_20"
            color: Theme.quiet
            size: 14
            elide: Text.ElideRight
            visible: false
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            ScrollView {
                id: grid

                objectName: "m_GridScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 600

                Flow {
                    objectName: "m_PlayerList"
                    width: grid.width
                    // Room for the picked card's edge.
                    padding: 6
                    spacing: 10

                    Template { UITradeSelectPlayerEntry { width: panel.cardWidth; height: panel.cardWidth * 1.4 + 22 } }

                    // The last tile: where more cards are found, or why there are none.
                    Rectangle {
                        objectName: "m_NoPlayersObject"
                        width: panel.cardWidth; height: panel.cardWidth * 1.4
                        radius: Theme.corner
                        color: Theme.sunken
                        border.color: Theme.edge

                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 12
                            spacing: 6

                            Icon { objectName: "m_EmptyUnsellablesStateObjects"; anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 28; color: Theme.quiet; visible: false }
                            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "storefront"; size: 28; color: Theme.gold; visible: !unsellables.visible }
                            Label {
                                objectName: "m_NoPlayersMarketText"
                                width: parent.width
                                textId: "KVO_TradePick_15"
                                size: 14
                                color: Theme.quiet
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                maximumLineCount: 5
                                elide: Text.ElideRight
                            }
                            Label {
                                id: unsellables

                                objectName: "m_NoPlayersUnsellablesText"
                                width: parent.width
                                textId: "KVO_TradePick_16"
                                size: 14
                                color: Theme.quiet
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                maximumLineCount: 5
                                elide: Text.ElideRight
                                visible: false
                            }
                        }
                    }
                }
            }

            // The card picked, and what becomes of it.
            ColumnLayout {
                Layout.preferredWidth: 190
                Layout.maximumWidth: 190
                Layout.fillHeight: true
                spacing: 8

                Caption { textId: "KVO_TradePick_17"; size: 15; elide: Text.ElideRight; Layout.fillWidth: true }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    UITradeSelectPlayerEntry {
                        id: preview

                        objectName: "m_SelectedPlayerData"
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: Math.min(parent.height, 1.4 * parent.width + 22)
                        width: (height - 22) / 1.4
                        visible: false
                    }
                    Paragraph {
                        anchors.centerIn: parent
                        width: parent.width
                        textId: "KVO_TradePick_21"
                        color: Theme.quiet
                        horizontalAlignment: Text.AlignHCenter
                        visible: !preview.visible
                    }
                }
                Button { objectName: "m_ClearButton"; icon: "remove_circle_outline"; textId: "KVO_C_Loc_1840"; Layout.fillWidth: true }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Button { objectName: "m_CloseButton"; icon: "close"; textId: "KVO_C_Loc_458" }
            Item { Layout.fillWidth: true }
            Row {
                objectName: "m_PageObject"
                spacing: 4
                visible: false

                Button { objectName: "m_LeftButton"; width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "chevron_left" }
                Figure { objectName: "m_PageNumberText"; size: 18; width: 64; horizontalAlignment: Text.AlignHCenter; anchors.verticalCenter: parent.verticalCenter }
                Button { objectName: "m_RightButton"; width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "chevron_right" }
            }
            Item { Layout.fillWidth: true }
            Button { objectName: "m_ConfirmButton"; kind: "primary"; icon: "check"; textId: "KVO_TradePick_13"; Layout.minimumWidth: 160 }
        }
    }
}
