import QtQuick
import QtQuick.Layouts

// The shop of the running event: its items for the event's tokens, and an advert that earns more of them.
PanelDialog {
    childIndex: 30
    titleName: "eventNames"
    panelWidth: 1120

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Picture { objectName: "eventThemeBackings"; Layout.preferredWidth: 40; Layout.preferredHeight: 56 }
        Row {
            spacing: 6
            Icon { name: "schedule"; size: 18; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Label { textId: "KVO_Store_100"; size: 15; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "timerLabels"; size: 18; anchors.verticalCenter: parent.verticalCenter }
        }
        Item { Layout.fillWidth: true }
        Rectangle {
            Layout.preferredWidth: balance.implicitWidth + 24
            Layout.preferredHeight: 44
            radius: Theme.controlCorner
            color: Theme.sunken
            border.color: Theme.edge

            Row {
                id: balance

                anchors.centerIn: parent
                spacing: 8
                Picture { objectName: "tokenIcon"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
                Figure { objectName: "tokenAmount"; size: 22; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }

    Paragraph {
        objectName: "noEventContainer"
        visible: false
        textId: "KVO_Store_101"
        size: 17
        color: Theme.quiet
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        // The badges and tea breaks, then the packs and cards, along one strip.
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            horizontal: true

            Row {
                height: 300
                spacing: 12

                Grid {
                    objectName: "smallGrid"
                    rows: 2
                    flow: Grid.TopToBottom
                    spacing: 12
                    Template { UIEventStoreItemEntry { width: 150; height: 144 } }
                }
                Row {
                    objectName: "largeGrid"
                    spacing: 12
                    Template { UIEventStoreItemEntry { width: 170; height: 300 } }
                }
            }
        }
        // Tokens for an advert, while they can be earned.
        Panel {
            objectName: "adRewardContainers"
            visible: false
            Layout.preferredWidth: 240
            Layout.preferredHeight: 300
            Layout.alignment: Qt.AlignTop

            Column {
                anchors { fill: parent; margins: Theme.gap }
                spacing: 10

                Heading { textId: "KVO_Store_102"; width: parent.width; size: 20; wrapMode: Text.Wrap }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    Picture { objectName: "adRewardItem"; width: 72; height: 72 }
                    Figure { objectName: "adRewardItemAmount"; size: 30; anchors.verticalCenter: parent.verticalCenter }
                }
                UIFinancesButton { objectName: "adButton"; anchors.horizontalCenter: parent.horizontalCenter; skipHasFundsCheck: true }
                Row {
                    objectName: "adResetContainers"
                    visible: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6
                    Icon { name: "schedule"; size: 16; color: Theme.quiet }
                    Label { textId: "KVO_Store_103"; size: 14; color: Theme.quiet }
                    Figure { objectName: "adResetTimerLabels"; size: 15 }
                }
            }
        }
    }
}
