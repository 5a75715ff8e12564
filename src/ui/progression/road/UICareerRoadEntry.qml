import QtQuick
import QtQuick.Layouts

// One tier of the career road: its badge and name, the XP at which it begins with the player's way through it, its
// reward, and whether that is locked, to claim or claimed.
Widget {
    implicitHeight: 92

    Panel { anchors.fill: parent }
    Rectangle {
        id: current

        objectName: "currentContainer"
        anchors.fill: parent
        radius: Theme.corner
        color: "transparent"
        border { color: Theme.gold; width: 2 }

    }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Picture { objectName: "tierImage"; Layout.preferredWidth: 60; Layout.preferredHeight: 60 }
        ColumnLayout {
            spacing: 2
            Layout.preferredWidth: 170
            Heading { objectName: "tierLabel"; size: 24; Layout.fillWidth: true }
            Label { objectName: "startXPLabel"; size: 14; color: Theme.quiet; Layout.fillWidth: true }
        }
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            Slider { objectName: "progressBar"; interactable: false; Layout.fillWidth: true }
            RowLayout {
                visible: current.visible
                spacing: 6
                Layout.fillWidth: true
                Label { textId: "KVO_Road_17"; size: 14; color: Theme.gold }
                Figure { objectName: "currentXPLabel"; size: 16; color: Theme.gold; Layout.fillWidth: true }
            }
        }
        RowLayout {
            objectName: "rewardContainer"
            spacing: 6
            Layout.preferredWidth: 150
            Icon { name: "redeem"; color: Theme.gold; size: 22 }
            Label { objectName: "rewardLabel"; size: 18; Layout.fillWidth: true }
        }
        Label { objectName: "noRewardContainer"; textId: "KVO_Road_18"; size: 14; color: Theme.quiet
                Layout.preferredWidth: 150 }
        // Locked, reached, to claim and claimed, in that order.
        Item {
            Layout.preferredWidth: 170
            Layout.fillHeight: true

            Row {
                objectName: "stateContainers"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 6
                Icon { name: "lock"; color: Theme.quiet; size: 22 }
                Label { textId: "KVO_Road_19"; color: Theme.quiet; height: 22 }
            }
            Row {
                objectName: "stateContainers"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 6
                Icon { name: "check_circle"; color: Theme.good; size: 22 }
                Label { textId: "KVO_Road_20"; color: Theme.good; height: 22 }
            }
            Item {
                objectName: "stateContainers"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 160
                height: Theme.touch

                Button { objectName: "claimButton"; anchors.fill: parent; kind: "primary"; textId: "KVO_Home_55" }
            }
            Row {
                objectName: "stateContainers"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 6
                Icon { name: "task_alt"; color: Theme.good; size: 22 }
                Label { textId: "KVO_Road_21"; color: Theme.good; height: 22 }
            }
        }
    }
}
