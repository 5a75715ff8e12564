import QtQuick
import QtQuick.Layouts

// One career tier: its badge, its XP, its reward and the way to claim it.
Widget {
    implicitWidth: 200
    implicitHeight: 290

    Panel { anchors.fill: parent }
    Rectangle { objectName: "currentXPContainer"; anchors.fill: parent; radius: Theme.corner; color: "transparent"
                border { color: Theme.gold; width: 2 } }

    ColumnLayout {
        anchors { fill: parent; margins: 14 }
        spacing: 6

        Picture { objectName: "icon"; Layout.preferredWidth: 64; Layout.preferredHeight: 64; Layout.alignment: Qt.AlignHCenter }
        Heading { objectName: "tier"; size: 20; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        Label { objectName: "tierNum"; visible: false }
        Label { objectName: "targetXP"; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        Slider { objectName: "progressFill"; interactable: false; Layout.fillWidth: true }
        Figure { objectName: "xp"; size: 16; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        Item { Layout.fillHeight: true }
        Row {
            objectName: "rewardContainer"
            spacing: 6
            Layout.alignment: Qt.AlignHCenter
            Icon { name: "redeem"; color: Theme.gold; size: 20 }
            Label { objectName: "reward" }
            // The lock is the reward's: a tier without one, as the first, has nothing to unlock.
            Icon { objectName: "lockedContainers"; name: "lock"; color: Theme.quiet; size: 20 }
        }
        Item {
            objectName: "claimContainers"
            Layout.fillWidth: true
            implicitHeight: Theme.touch

            Button { objectName: "claimButton"; anchors.fill: parent; kind: "primary"; textId: "KVO_Home_55" }
        }
        // Its room stays when it is hidden, so that every tier's reward stands at the same height.
        Item {
            implicitWidth: 20; implicitHeight: 20
            Layout.alignment: Qt.AlignHCenter

            Icon { objectName: "completedContainers"; name: "check_circle"; color: Theme.good; size: 20 }
        }
    }
}
