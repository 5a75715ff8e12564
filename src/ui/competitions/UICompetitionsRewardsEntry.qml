import QtQuick

// One prize of a competition, with its icon.
Widget {
    implicitWidth: 260
    implicitHeight: 56

    Item {
        id: icon

        width: 44; height: 44
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: ["payments", "diamond", "military_tech", "style", "confirmation_number", "star"]
            Icon { objectName: "iconSprites"; anchors.centerIn: parent; name: modelData; size: 32; visible: false
                   color: index === 0 ? Theme.good : index === 1 ? Theme.six : Theme.gold }
        }
        Repeater {
            model: ["payments", "diamond", "bolt", "shield", "checkroom", "style", "auto_awesome", "local_cafe", "military_tech"]
            Icon { objectName: "rewardIconSprites"; anchors.centerIn: parent; name: modelData; size: 32; visible: false
                   color: Theme.gold }
        }
        UIPack { objectName: "packData"; anchors.fill: parent; visible: false }
    }
    Column {
        anchors { left: icon.right; leftMargin: 10; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 2

        Caption { objectName: "headerLabel"; width: parent.width; size: 14 }
        Figure { objectName: "rewardLabel"; width: parent.width; size: 20 }
    }
}
