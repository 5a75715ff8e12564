import QtQuick
import QtQuick.Layouts

// A running trade-challenge event: its title, its first reward and its featured cards, and the way to the challenges.
PanelDialog {
    childIndex: 35
    titleId: "KVO_TradeSel_16"
    panelWidth: 1060

    Group {
        objectName: "m_CanvasGroup"
        Layout.fillWidth: true
        implicitHeight: content.implicitHeight

        ColumnLayout {
            id: content

            width: parent.width
            spacing: Theme.gap

            Heading { objectName: "m_TitleText"; size: 26; color: Theme.gold; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.margin

                // The frame goes with the reward, so an event without one leaves no empty box.
                UIRewardItem {
                    objectName: "m_Reward"
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 17
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    Layout.bottomMargin: 17
                    Layout.preferredWidth: 132
                    Layout.preferredHeight: 176
                    visible: false

                    Fill { anchors.fill: parent; anchors.leftMargin: -14; anchors.rightMargin: -14; anchors.topMargin: -17; anchors.bottomMargin: -17; z: -1; radius: Theme.controlCorner; color: Theme.raised; endColor: Theme.sunken }
                }
                Row {
                    Layout.alignment: Qt.AlignCenter
                    spacing: 10
                    Repeater { model: 6; UIPlayerData { objectName: "m_Cricketers"; width: 112; visible: false } }
                }
            }
            Paragraph { textId: "KVO_TradeSel_17"; size: 16; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
            Button { objectName: "m_GoToButton"; kind: "primary"; icon: "swap_horiz"; textId: "KVO_TradeSel_18"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 320 }
        }
    }
}
