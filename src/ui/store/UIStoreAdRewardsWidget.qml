import QtQuick

// The day's adverts, a reward for each one watched, and the time until the track starts again.
Widget {
    implicitWidth: 2 * 100 + 8
    implicitHeight: column.implicitHeight

    Column {
        id: column

        width: parent.width
        spacing: 8

        Heading { textId: "KVO_Store_87"; width: parent.width; size: 16; color: Theme.quiet; wrapMode: Text.Wrap; maximumLineCount: 2 }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            spacing: 8
            Repeater {
                model: 4
                UIStoreAdRewardTierWidget { objectName: "m_Tiers"; width: 100; height: 106 }
            }
        }
        Item {
            objectName: "m_AvailableState"
            width: parent.width; height: 64
            UIFinancesButton { objectName: "m_AdButton"; anchors.horizontalCenter: parent.horizontalCenter; skipHasFundsCheck: true }
        }
        Row {
            objectName: "m_LockedState"
            visible: false
            height: 40
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Icon { name: "lock"; size: 18; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Label { textId: "KVO_Store_88"; size: 15; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            objectName: "m_TimerContainer"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Icon { name: "schedule"; size: 18; color: Theme.quiet }
            Label { textId: "KVO_Store_89"; size: 14; color: Theme.quiet }
            Figure { objectName: "m_TimerText"; size: 15 }
        }
    }
}
