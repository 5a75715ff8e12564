import QtQuick
import QtQuick.Layouts

// One series of the season's missions at its current stage, with its stage count and the way to its ladder.
Widget {
    id: card

    // On the slider the card leaves out its icon, its reward and its button.
    property bool compact: false

    implicitWidth: 380
    implicitHeight: compact ? 56 : 220

    Panel { anchors.fill: parent; visible: !card.compact }

    ColumnLayout {
        anchors { fill: parent; margins: card.compact ? 0 : Theme.gap }
        spacing: card.compact ? 2 : 8

        RowLayout {
            spacing: 12
            Layout.fillWidth: true

            Rectangle {
                visible: !card.compact
                radius: Theme.controlCorner
                color: Theme.sunken
                border.color: Theme.edge
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                Picture { objectName: "m_Icon"; anchors { fill: parent; margins: 8 } }
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                Heading { objectName: "m_Title"; size: card.compact ? 16 : 20; Layout.fillWidth: true }
                Label { objectName: "m_Description"; size: 14; color: Theme.quiet; Layout.fillWidth: true }
            }
        }

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Slider { objectName: "m_ProgressSlider"; interactable: false; color: Theme.gold; Layout.fillWidth: true }
            Row {
                spacing: 2
                Label { objectName: "m_CurrencyIconTexts"; size: 16; visible: false; anchors.verticalCenter: parent.verticalCenter }
                Figure { objectName: "m_CurrentProgress"; size: 16; anchors.verticalCenter: parent.verticalCenter }
                Figure { value: "/"; size: 16; color: Theme.quiet; visible: goal.value !== ""; anchors.verticalCenter: parent.verticalCenter }
                Figure { id: goal; objectName: "m_TargetProgress"; size: 16; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            }
        }

        Item { visible: !card.compact; Layout.fillHeight: true }

        RowLayout {
            visible: !card.compact
            spacing: 10
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 0
                Caption { textId: "KVO_SeasonEnd_1"; size: 14 }
                Row {
                    spacing: 4
                    Figure { objectName: "m_CurrentMilestone"; size: 20 }
                    Figure { value: "/"; size: 20; color: Theme.quiet }
                    Figure { objectName: "m_TotalMilestones"; size: 20; color: Theme.quiet }
                }
            }
            Item { Layout.fillWidth: true }
            Item {
                Layout.preferredWidth: 150
                Layout.preferredHeight: 44
                Row {
                    objectName: "m_StateContainers"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 6
                    Icon { name: "redeem"; size: 22; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
                    Figure { objectName: "m_RewardTexts"; size: 20; anchors.verticalCenter: parent.verticalCenter }
                }
                Row {
                    objectName: "m_StateContainers"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 6
                    visible: false
                    Icon { name: "check_circle"; size: 22; color: Theme.good; anchors.verticalCenter: parent.verticalCenter }
                    Figure { objectName: "m_RewardTexts"; size: 20; color: Theme.good; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            Button { objectName: "m_ViewRewardsButton"; icon: "format_list_numbered"; visible: false }
        }
    }
}
