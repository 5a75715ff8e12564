import QtQuick
import QtQuick.Layouts

// The squad's popup of one card: its stats, how it improves and its career, beside its rest, its sale and the
// captaincy.
Widget {
    id: popup

    anchors.fill: parent

    Motion { objectName: "animator"; defaultState: "Intro"; durations: ({ Intro: 0.2, GenericPopupOutro: 0.12 }) }
    Rectangle { anchors.fill: parent; color: Theme.veil; Blocker {} }

    component Section: Rectangle {
        default property alias content: inner.data

        Layout.fillWidth: true
        implicitHeight: inner.implicitHeight + 2 * Theme.gap
        radius: Theme.controlCorner
        color: Theme.sunken
        border.color: Theme.edge

        ColumnLayout {
            id: inner

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: 10
        }
    }

    // Between the top and bottom bars, which stay in use.
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.barHeight + 8 }
        width: Math.min(parent.width - 2 * Theme.margin, 1180)
        height: Math.min(parent.height - 2 * Theme.barHeight - 16, 640)

        ToggleGroup { id: tabs }

        RowLayout {
            id: tabRow

            anchors { left: parent.left; top: parent.top; margins: Theme.gap; leftMargin: Theme.margin }
            spacing: 8

            Tab { objectName: "stateToggles"; tag: "statsTab"; group: tabs; isOn: true; textId: "KVO_C_Loc_27028"; icon: "bar_chart"; Layout.preferredWidth: 170 }
            Tab { objectName: "stateToggles"; tag: "improveTab"; group: tabs; textId: "KVO_C_Loc_27029"; icon: "trending_up"; Layout.preferredWidth: 170 }
            Tab { objectName: "stateToggles"; tag: "historyTab"; group: tabs; textId: "KVO_C_Loc_27030"; icon: "history"; Layout.preferredWidth: 170 }
        }
        Button { objectName: "closeButton"; anchors { right: parent.right; top: parent.top; margins: Theme.gap } width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "close" }

        RowLayout {
            anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: parent.bottom; margins: Theme.margin; topMargin: Theme.gap }
            spacing: Theme.margin

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                // Its career has a page of its own.
                UIPlayerDataDetail { objectName: "playerWidgets"; allowShowStats: false; anchors { left: parent.left; right: parent.right; top: parent.top } height: 336 }

                Item {
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 352; bottom: parent.bottom }

                    // Its stats: the card in full says them.
                    Item { objectName: "statePages"; anchors.fill: parent }
                    // How it improves: its training and focus.
                    ColumnLayout {
                        objectName: "statePages"
                        anchors.fill: parent
                        visible: false
                        spacing: 8

                        UIPlayerDataRow { objectName: "playerWidgets"; Layout.fillWidth: true; Layout.preferredHeight: 76 }
                        Paragraph { Layout.fillWidth: true; textId: "KVO_C_Loc_27031"; color: Theme.quiet; size: 14 }
                    }
                    // Its career.
                    Flow {
                        objectName: "statePages"
                        anchors.fill: parent
                        visible: false
                        spacing: 8

                        Repeater {
                            // The totals that only feed other figures stay out of sight.
                            model: [7070, 0, 0, 0, 7074, 7075, 7076, 7077, 7078, 7079]
                            Rectangle {
                                width: modelData ? 100 : 0; height: modelData ? 72 : 0
                                visible: modelData !== 0
                                radius: Theme.controlCorner
                                color: Theme.sunken
                                border.color: Theme.edge

                                Figure { objectName: "matchHistories"; anchors.horizontalCenter: parent.horizontalCenter; y: 4; size: 22 }
                                // A long name takes a second line.
                                Caption { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 } width: parent.width - 8
                                          horizontalAlignment: Text.AlignHCenter; size: 14; wrapMode: Text.WordWrap; maximumLineCount: 2
                                          textId: modelData ? "KVO_C_Loc_" + modelData : "" }
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.preferredWidth: 340
                Layout.maximumWidth: 340
                Layout.alignment: Qt.AlignTop
                spacing: Theme.gap

                Section {
                    objectName: "notFoundContainers"
                    visible: false

                    Paragraph { Layout.fillWidth: true; textId: "KVO_C_Loc_27013"; color: Theme.quiet }
                }

                Section {
                    objectName: "recoverFitnessContainers"
                    visible: false

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Icon { name: "healing"; size: 22; color: Theme.good }
                        Heading { textId: "KVO_C_Loc_27005"; size: 20; Layout.fillWidth: true; elide: Text.ElideRight }
                        Item {
                            objectName: "m_UnfitNotification"
                            Layout.preferredWidth: 110
                            Layout.preferredHeight: 24

                            // The card's own state, in the words and colours that the fitness screen counts it by.
                            StateChip { objectName: "unfitFit"; anchors.fill: parent; icon: "battery_full"; textId: "KVO_Home_35"; tint: Theme.good }
                            StateChip { objectName: "unfitNormal"; anchors.fill: parent; icon: "battery_std"; textId: "KVO_Home_36"; tint: Theme.text }
                            StateChip { objectName: "unfitTired"; anchors.fill: parent; icon: "battery_alert"; textId: "KVO_Home_37"; tint: Theme.gold }
                            StateChip { objectName: "unfitExhausted"; anchors.fill: parent; icon: "battery_alert"; textId: "KVO_Home_38"; tint: Theme.bad }
                        }
                    }
                    // What an hour brings, and when the next comes, each on a line of its own: beside each other they
                    // leave too little room in some languages.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6

                        Figure { objectName: "recoverFitnessTimeAmount"; size: 18; color: Theme.good }
                        Label { textId: "KVO_C_Loc_27006"; size: 14; color: Theme.quiet; Layout.fillWidth: true; elide: Text.ElideRight }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6

                        Label { textId: "KVO_C_Loc_27007"; size: 14; color: Theme.quiet; Layout.fillWidth: true; elide: Text.ElideRight }
                        Figure { objectName: "recoverFitnessTimers"; size: 18; horizontalAlignment: Text.AlignRight }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Button { objectName: "recoverFitnessTeaButton"; icon: "emoji_food_beverage"; textId: "KVO_C_Loc_27033"; Layout.fillWidth: true }
                        UICurrencyWidget { objectName: "teabreakWidget"; isTappable: false }
                    }
                    RowLayout {
                        objectName: "recoverFitnessWatchAdContainer"
                        Layout.fillWidth: true
                        spacing: 8

                        Button { objectName: "recoverFitnessWatchAdButton"; icon: "smart_display"; textId: "KVO_C_Loc_3204"; Layout.fillWidth: true }
                        Figure { objectName: "recoverFitnessWatchAdAmount"; size: 18; color: Theme.good; Layout.preferredWidth: 40 }
                    }
                }

                Section {
                    objectName: "transferListContainers"
                    visible: false

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Icon { name: "gavel"; size: 22; color: Theme.gold }
                        Heading { textId: "KVO_C_Loc_27011"; size: 20; Layout.fillWidth: true; elide: Text.ElideRight }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Label { textId: "KVO_C_Loc_27012"; size: 14; color: Theme.quiet; Layout.fillWidth: true; elide: Text.ElideRight }
                        Figure { objectName: "transferListRemainingTime"; size: 20 }
                    }
                    Button { objectName: "m_ViewMarketplaceButtons"; icon: "storefront"; textId: "KVO_C_Loc_27061"; Layout.fillWidth: true }
                }

                Section {
                    objectName: "sellContainers"

                    RowLayout {
                        Layout.fillWidth: true
                        Label { textId: "KVO_C_Loc_27009"; size: 14; color: Theme.quiet; Layout.fillWidth: true; elide: Text.ElideRight }
                        Figure { objectName: "sellReturn"; size: 22; color: Theme.gold }
                    }
                    Button { objectName: "sellButton"; icon: "sell"; textId: "KVO_C_Loc_27010"; Layout.fillWidth: true }
                }

                Section {
                    objectName: "captainContainers"
                    visible: false

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Icon { name: "star"; size: 22; color: Theme.gold }
                        Heading { textId: "KVO_C_Loc_27014"; size: 20; Layout.fillWidth: true }
                        // It marks the captain; the captain is chosen on the captain's screen.
                        Switch { objectName: "captainButton"; interactable: false }
                    }
                }
            }
        }
    }
}
