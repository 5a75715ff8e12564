import QtQuick

// One formation: how many of each it plays, and the ratings of the best eleven the squad can field in it.
Widget {
    property alias group: toggle.group

    implicitWidth: 520
    implicitHeight: 72

    Toggle {
        id: toggle

        objectName: "toggle"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.controlCorner
            color: toggle.isOn ? Theme.raised : Theme.sunken
            border { color: toggle.isOn ? Theme.gold : Theme.edge; width: toggle.isOn ? 3 : 1 }
        }
        Row {
            anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            Repeater {
                model: [["batterCount", "KVO_C_Loc_7011"], ["bowlerCount", "KVO_C_Loc_7012"], ["allrounderCount", "KVO_C_Loc_7013"]]
                Column {
                    Figure { objectName: modelData[0]; size: 22 }
                    Label { textId: modelData[1]; size: 14; color: Theme.quiet }
                }
            }
        }
        Row {
            objectName: "unlockedContainers"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 8

            Rectangle {
                objectName: "canUpgradeContainer"
                width: 28; height: 28; radius: 14; color: Theme.good
                anchors.verticalCenter: parent.verticalCenter
                Icon { anchors.centerIn: parent; name: "arrow_upward"; size: 20; color: Theme.night }
            }
            Item {
                width: 64; height: 44
                Fill { objectName: "teamAverageOVRGradients"; anchors.fill: parent; radius: Theme.controlCorner }
                Figure { objectName: "teamAverageOVR"; anchors.centerIn: parent; size: 22; color: Theme.ink }
            }
            Figure { objectName: "teamBattingOVR"; size: 18; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "teamBowlingOVR"; size: 18; anchors.verticalCenter: parent.verticalCenter }
        }
        Icon {
            objectName: "lockedContainers"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            name: "lock"; size: 28; color: Theme.quiet
            visible: false
        }
    }
}
