import QtQuick

// A free card for an advert, and the time until the next one when it has been taken.
Widget {
    implicitWidth: 330
    implicitHeight: 136

    Row {
        anchors.fill: parent
        spacing: Theme.gap

        UIPack { objectName: "m_Pack"; width: 92; height: 128; anchors.verticalCenter: parent.verticalCenter }
        Column {
            width: parent.width - 92 - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Heading { textId: "KVO_Store_90"; size: 20 }
            Item {
                objectName: "m_AvailableState"
                width: parent.width; height: 64
                UIFinancesButton { objectName: "m_AdButton"; skipHasFundsCheck: true }
            }
            Row {
                objectName: "m_ClaimedState"
                visible: false
                spacing: 6
                Icon { name: "schedule"; size: 18; color: Theme.quiet }
                Label { textId: "KVO_Store_91"; size: 14; color: Theme.quiet }
                Figure { objectName: "m_TimerText"; size: 15 }
            }
        }
    }
}
