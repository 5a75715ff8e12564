import QtQuick

// The fielding layouts of a play style, one a page, with the aggression of the one on show.
Widget {
    id: pager

    readonly property real room: width - 2 * (Theme.touch + 8)

    implicitWidth: 420
    implicitHeight: 90

    Button { objectName: "leftButton"; width: Theme.touch; height: Theme.touch; icon: "chevron_left" }
    Button { objectName: "rightButton"; anchors.right: parent.right; width: Theme.touch; height: Theme.touch; icon: "chevron_right" }

    Heading {
        objectName: "itemName"
        anchors.horizontalCenter: parent.horizontalCenter
        width: pager.room
        height: 30
        size: 24
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        objectName: "pipsGrid"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 34
        spacing: 6

        Template { UIPips {} }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 6

        Repeater {
            model: [["KVO_C_Loc_872", Theme.good], ["KVO_C_Loc_395", Theme.gold], ["KVO_C_Loc_177", Theme.bad]]
            Rectangle {
                objectName: "aggressionState"
                width: label.implicitWidth + 20; height: 26; radius: 13
                color: Qt.alpha(modelData[1], 0.2)
                border.color: modelData[1]
                Heading { id: label; anchors.centerIn: parent; size: 15; color: modelData[1]; textId: modelData[0] }
            }
        }
    }
}
