import QtQuick

// The two clubs of the coming match: each with its away kit, its name and a bar of its squad's quality.
Widget {
    id: widget

    implicitWidth: 640
    implicitHeight: 200

    Row {
        anchors.fill: parent
        spacing: Theme.gap
        Repeater {
            model: ["playerKit", "opponentKit"]
            Panel {
                width: (widget.width - Theme.gap) / 2; height: widget.height
                Column {
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: 8
                    UIKitMakerWidget { objectName: modelData; width: 96; height: 96; anchors.horizontalCenter: parent.horizontalCenter }
                    UITeamCompactName { objectName: "uiTeamData"; width: parent.width; height: 32 }
                    Item {
                        width: parent.width; height: 8
                        Rectangle { anchors.fill: parent; radius: 4; color: Theme.sunken }
                        Item {
                            objectName: "qualityFills"
                            property real fillAmount: 0
                            property color color: Theme.gold
                            anchors.fill: parent
                            Rectangle { width: parent.width * Math.max(0, Math.min(1, parent.fillAmount)); height: parent.height; radius: 4; color: parent.color }
                        }
                    }
                }
            }
        }
    }
}
