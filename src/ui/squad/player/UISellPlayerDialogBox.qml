import QtQuick
import QtQuick.Layouts

// What to do with a card on the transfer market: sell it at once, list it at a price in its band, or withdraw its
// listing. Comparable listings of the same player stand beside it.
PanelDialog {
    childIndex: 45
    panelWidth: 1100
    titleId: "KVO_C_Loc_27016"
    leading: HelpButton { dialogBoxName: "UISellPlayerScreenHelpDialogBox"; anchors.centerIn: parent }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.margin

        ColumnLayout {
            Layout.preferredWidth: 200
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gap

            UIPlayerData { objectName: "playerData"; Layout.preferredWidth: 200; Layout.preferredHeight: 280 }
            Label { textId: "KVO_C_Loc_27009"; size: 14; color: Theme.quiet }
            Figure { objectName: "sellReturn"; size: 22; color: Theme.gold }
            Button { objectName: "quickSellButton"; icon: "bolt"; textId: "KVO_C_Loc_27017"; Layout.fillWidth: true }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.gap

            UIMarketPriceRangeWidget { objectName: "marketPriceRangeWidget"; Layout.fillWidth: true }

            ColumnLayout {
                objectName: "addToMarketContainer"
                Layout.fillWidth: true
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    InputField { objectName: "setPrice"; digitsOnly: true; characterLimit: 9; placeholderId: "KVO_C_Loc_27018"; Layout.fillWidth: true }
                    Figure { objectName: "m_FormattedSellPrice"; size: 24; color: Theme.gold; Layout.preferredWidth: 140; horizontalAlignment: Text.AlignRight }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    Label { textId: "KVO_C_Loc_27019"; size: 14; color: Theme.quiet }
                    Figure { objectName: "minFee"; size: 18 }
                    Item { Layout.fillWidth: true }
                    Label { textId: "KVO_C_Loc_27020"; size: 14; color: Theme.quiet }
                    Figure { objectName: "charge"; size: 18; color: Theme.bad }
                }
                Rectangle {
                    objectName: "exceedMaxPriceContainer"
                    visible: false
                    Layout.fillWidth: true
                    implicitHeight: 36
                    radius: Theme.controlCorner
                    color: Qt.alpha(Theme.bad, 0.16)

                    Row {
                        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                        spacing: 6
                        Icon { name: "error"; size: 18; color: Theme.bad }
                        Label { textId: "KVO_C_Loc_27021"; size: 14 }
                    }
                }
                Button { objectName: "auctionButton"; kind: "primary"; icon: "gavel"; textId: "KVO_C_Loc_27022"; Layout.fillWidth: true }
            }

            RowLayout {
                objectName: "expiredContainer"
                visible: false
                Layout.fillWidth: true
                spacing: 8

                StateChip { icon: "schedule"; textId: "KVO_C_Loc_7310"; tint: Theme.quiet }
                Item { Layout.fillWidth: true }
                Figure { objectName: "currentBid"; size: 22; color: Theme.gold }
            }

            ColumnLayout {
                objectName: "removeFromMarketContainer"
                visible: false
                Layout.fillWidth: true
                spacing: 10

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    StateChip { icon: "sell"; textId: "KVO_C_Loc_7309"; tint: Theme.sky }
                    Item { Layout.fillWidth: true }
                    Figure { objectName: "currentBid"; size: 22; color: Theme.gold }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Label { textId: "KVO_C_Loc_27012"; size: 14; color: Theme.quiet; Layout.fillWidth: true }
                    Figure { objectName: "remainingTime"; size: 20 }
                }
                Button { objectName: "removeButtons"; kind: "danger"; icon: "undo"; textId: "KVO_C_Loc_27023"; Layout.fillWidth: true }
            }
        }

        ColumnLayout {
            // Wide enough for a listing's full name beside its price.
            Layout.preferredWidth: 430
            Layout.alignment: Qt.AlignTop
            spacing: 8

            Caption { textId: "KVO_C_Loc_27024"; size: 16 }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: 380

                Column {
                    objectName: "marketlacePlayerGrid"
                    width: parent ? parent.width : 0
                    spacing: 8

                    Template { UIMarketplaceEntry { width: parent ? parent.width : 430; height: 76; showsInfo: false } }
                }
            }
        }
    }
}
