import QtQuick

// One emblem to pick, with its number, and a padlock or a "new" mark when it has one.
Widget {
    property alias group: toggle.group

    implicitWidth: 132
    implicitHeight: 156

    Toggle {
        id: toggle

        objectName: "selectionToggle"
        anchors.fill: parent

        Item {
            objectName: "innerContainer"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: Theme.corner
                color: toggle.isOn ? Theme.raised : Theme.sunken
                border.color: toggle.isOn ? Theme.gold : Theme.edge
                border.width: toggle.isOn ? 3 : 1
            }
            UITeamEmblemWidget {
                objectName: "emblemWidget"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
                width: 96; height: 96
            }
            Label {
                objectName: "emblemIDLabel"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                width: parent.width - 16
                size: 14
                color: Theme.quiet
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle {
                objectName: "lockedContainer"
                visible: false
                anchors.fill: parent
                radius: Theme.corner
                color: Theme.veil

                Icon { anchors.centerIn: parent; name: "lock"; size: 36; color: Theme.quiet }
            }
            Rectangle {
                objectName: "newContainer"
                visible: false
                anchors { right: parent.right; top: parent.top; margins: 8 }
                width: 14; height: 14; radius: 7
                color: Theme.gold
            }
        }
    }
}
