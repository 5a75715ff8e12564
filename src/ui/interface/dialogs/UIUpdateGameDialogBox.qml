import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 85
    hasCloseButton: false
    titleId: "KVO_Dialog_24"

    Icon { Layout.alignment: Qt.AlignHCenter; name: "system_update"; size: 72; color: Theme.gold }

    ColumnLayout {
        objectName: "forceUpdate"
        Layout.fillWidth: true
        spacing: Theme.gap

        Paragraph { Layout.fillWidth: true; size: 18; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_25" }
        Button { objectName: "closeButton"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 300; icon: "shop"; textId: "KVO_Dialog_26" }
    }

    ColumnLayout {
        objectName: "softUpdate"
        Layout.fillWidth: true
        spacing: Theme.gap

        Paragraph { Layout.fillWidth: true; size: 18; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_27" }

        Fill {
            objectName: "rewardContainer"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: reward.implicitWidth + 2 * Theme.margin
            implicitHeight: 64
            radius: Theme.controlCorner
            color: Theme.raised
            endColor: Theme.sunken
            border.color: Theme.edge

            Row {
                id: reward
                anchors.centerIn: parent
                spacing: 10

                Label { size: 17; color: Theme.quiet; textId: "KVO_Dialog_28"; anchors.verticalCenter: parent.verticalCenter }
                Picture { objectName: "rewardIcon"; width: 36; height: 36; anchors.verticalCenter: parent.verticalCenter }
                Figure { objectName: "rewardAmountText"; size: 30; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Button { objectName: "closeButton"; Layout.preferredWidth: 240; textId: "KVO_Dialog_29" }
            Button { objectName: "updateWithRewardButton"; kind: "primary"; Layout.preferredWidth: 240; icon: "shop"; textId: "KVO_Dialog_26" }
        }
    }
}
