import QtQuick
import QtQuick.Layouts

// One stage of a series' ladder: done, being played for with its bar, or locked until the stage before it is done.
Widget {
    id: row

    implicitWidth: 700
    implicitHeight: 76

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlCorner
        color: Theme.sunken
        border.color: current.visible ? Theme.gold : Theme.edge
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Item {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            Icon { objectName: "m_CompleteObjects"; anchors.centerIn: parent; name: "check_circle"; size: 28; color: Theme.good }
            Icon { id: current; objectName: "m_CurrentObjects"; anchors.centerIn: parent; name: "play_circle"; size: 28; color: Theme.gold; visible: false }
            Icon { objectName: "m_IncompleteObjects"; anchors.centerIn: parent; name: "lock"; size: 26; color: Theme.quiet; visible: false }
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            RowLayout {
                spacing: 10
                Caption { objectName: "m_RankText"; size: 15 }
                Label { objectName: "m_DescriptionText"; size: 15; Layout.fillWidth: true }
            }
            RowLayout {
                objectName: "m_CurrentObjects"
                spacing: 10
                visible: false
                Layout.fillWidth: true
                Slider { objectName: "m_ProgressSlider"; interactable: false; color: Theme.gold; Layout.fillWidth: true }
                Figure { objectName: "m_SliderProgressText"; size: 15 }
            }
            Item {
                objectName: "m_IncompleteObjects"
                visible: false
                implicitHeight: 20
                Layout.fillWidth: true
                Label { objectName: "m_UnlockPreviousText"; anchors.fill: parent; size: 14; color: Theme.quiet }
            }
        }
        Row {
            spacing: 2
            Label { objectName: "m_CurrencyIconTexts"; size: 15; visible: false; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "m_ProgressText"; size: 16; anchors.verticalCenter: parent.verticalCenter }
            Figure { value: "/"; size: 16; color: Theme.quiet; visible: goal.value !== ""; anchors.verticalCenter: parent.verticalCenter }
            Figure { id: goal; objectName: "m_GoalText"; size: 16; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            spacing: 6
            Layout.preferredWidth: 110
            layoutDirection: Qt.RightToLeft
            Figure { objectName: "m_RewardTexts"; size: 20; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
