import QtQuick
import QtQuick.Layouts

// A trade challenge with its reward: its title, what it asks, its state, and the time in which it starts or ends.
// The whole card opens it; a parent of branches also shows how many are claimed.
Widget {
    id: card

    property string entryKind: "full"
    // What sits at the end of the branch count once every branch is claimed.
    default property alias readyArea: readySlot.data

    implicitWidth: 440
    implicitHeight: 140

    Panel { anchors.fill: parent }
    Pressable {
        objectName: "m_OpenChallengeButton"
        anchors.fill: parent
        pressedScale: 0.98

        Rectangle { anchors.fill: parent; radius: Theme.corner; color: Theme.text; opacity: parent.isHovered ? 0.05 : 0 }
        Icon { anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 4 } name: "chevron_right"; size: 30; color: Theme.quiet }
    }
    UIRewardItem {
        objectName: "m_Reward"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 90
        height: 120
        visible: false
    }
    ColumnLayout {
        anchors { fill: parent; leftMargin: 116; rightMargin: 38; topMargin: 12; bottomMargin: 12 }
        spacing: 4

        Heading { objectName: "m_ChallengeTitle"; size: 21; Layout.fillWidth: true }
        Paragraph { objectName: "m_ChallengeDescription"; size: 14; color: Theme.quiet; maximumLineCount: 2; Layout.fillWidth: true }
        Item { Layout.fillHeight: true }
        Row {
            objectName: "m_TimerContainer"
            spacing: 6
            Icon { name: "schedule"; size: 18; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "m_StartsInText"; textId: "KVO_TradeSel_14"; size: 14; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "m_EndsInText"; textId: "KVO_Store_100"; size: 14; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "m_TimerText"; size: 16; anchors.verticalCenter: parent.verticalCenter }
        }
        // One of these shows, by the challenge's state.
        Item {
            Layout.fillWidth: true
            implicitHeight: 30

            StateChip { objectName: "m_StateObjects"; anchors.verticalCenter: parent.verticalCenter; width: fittedWidth; icon: "lock"; textId: "KVO_TradeSel_8"; tint: Theme.quiet }
            StateChip { objectName: "m_StateObjects"; anchors.verticalCenter: parent.verticalCenter; width: fittedWidth; icon: "play_arrow"; textId: "KVO_TradeSel_9"; tint: Theme.sky }
            StateChip { objectName: "m_StateObjects"; anchors.verticalCenter: parent.verticalCenter; width: fittedWidth; icon: "hourglass_top"; textId: "KVO_TradeSel_10"; tint: Theme.gold }
            StateChip { objectName: "m_StateObjects"; anchors.verticalCenter: parent.verticalCenter; width: fittedWidth; icon: "check_circle"; textId: "KVO_TradeSel_11"; tint: Theme.good }
            RowLayout {
                objectName: "m_StateObjects"
                anchors.fill: parent
                visible: false
                spacing: 8
                Slider { objectName: "m_InProgressCompletedSlider"; interactable: false; color: Theme.gold; Layout.fillWidth: true }
                Figure { objectName: "m_InProgressCompletedFractionText"; size: 16 }
            }
            RowLayout {
                objectName: "m_StateObjects"
                anchors.fill: parent
                visible: false
                spacing: 8
                Slider { objectName: "m_InProgressCompletedSlider"; interactable: false; color: Theme.good; Layout.fillWidth: true }
                Figure { objectName: "m_InProgressCompletedFractionText"; size: 16 }
                Item { id: readySlot; implicitWidth: childrenRect.width; implicitHeight: 30 }
            }
        }
    }
}
