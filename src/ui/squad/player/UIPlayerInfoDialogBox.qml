import QtQuick
import QtQuick.Layouts

// One card beside what can be done with it: rest it, sell it, or see its listing.
PanelDialog {
    childIndex: 40
    panelWidth: 860
    titleId: "KVO_C_Loc_27015"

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

    // The card without its career figures, which this dialog leaves to the squad's own popup: beside a trait they
    // would not fit.
    UIPlayerDataDetail { objectName: "playerWidgets"; allowShowStats: false; Layout.fillWidth: true; Layout.preferredHeight: 336 }

    Section {
        objectName: "notFoundContainers"
        visible: false

        Paragraph { Layout.fillWidth: true; textId: "KVO_C_Loc_27013"; color: Theme.quiet }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Section {
            objectName: "recoverFitnessContainers"
            visible: false
            Layout.preferredWidth: 480
            Layout.alignment: Qt.AlignTop

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Icon { name: "healing"; size: 22; color: Theme.good }
                Heading { textId: "KVO_C_Loc_27005"; size: 20; Layout.fillWidth: true; elide: Text.ElideRight }
                UICurrencyWidget { objectName: "teabreakWidget"; isTappable: false }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                Figure { objectName: "recoverFitnessTimeAmount"; size: 18; color: Theme.good }
                Label { textId: "KVO_C_Loc_27006"; size: 14; color: Theme.quiet; Layout.fillWidth: true; elide: Text.ElideRight }
                Label { textId: "KVO_C_Loc_27007"; size: 14; color: Theme.quiet }
                Figure { objectName: "recoverFitnessTimers"; size: 18; Layout.minimumWidth: 90; horizontalAlignment: Text.AlignRight }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                RowLayout {
                    objectName: "recoverFitnessWatchAdContainer"
                    spacing: 8

                    Button { objectName: "recoverFitnessWatchAdButton"; icon: "smart_display"; textId: "KVO_C_Loc_3204"; Layout.preferredWidth: 200 }
                    Figure { objectName: "recoverFitnessWatchAdAmount"; size: 18; color: Theme.good }
                }
                Item { Layout.fillWidth: true }
                UIFinancesButton { objectName: "recoverFitnessHCButton" }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 300
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gap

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
                    spacing: 6

                    Label { textId: "KVO_C_Loc_27012"; size: 14; color: Theme.quiet; Layout.fillWidth: true; elide: Text.ElideRight }
                    Figure { objectName: "transferListRemainingTime"; size: 20 }
                }
                // To the listing among the club's others.
                Button { objectName: "marketButton"; icon: "storefront"; textId: "KVO_Market_19"; Layout.fillWidth: true }
            }

            Section {
                objectName: "sellContainers"

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Label { textId: "KVO_C_Loc_27009"; size: 14; color: Theme.quiet; Layout.fillWidth: true; elide: Text.ElideRight }
                    Figure { objectName: "sellReturn"; size: 22; color: Theme.gold }
                }
                Button { objectName: "sellButton"; icon: "sell"; textId: "KVO_C_Loc_27010"; Layout.fillWidth: true }
            }

            Item {
                objectName: "captainContainers"
                visible: false
                Layout.preferredHeight: Theme.touch

                Chip { objectName: "captainButton"; textId: "KVO_C_Loc_27014" }
            }
        }
    }
}
