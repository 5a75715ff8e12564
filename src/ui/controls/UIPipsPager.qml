import QtQuick

Widget {
    id: pager

    readonly property real room: width - 2 * (Theme.touch + 8)

    implicitWidth: 360
    implicitHeight: Theme.touch

    Button { objectName: "leftButton"; width: Theme.touch; height: Theme.touch; icon: "chevron_left" }
    Button { objectName: "rightButton"; anchors.right: parent.right; width: Theme.touch; height: Theme.touch; icon: "chevron_right" }

    Heading {
        id: title

        objectName: "itemName"
        anchors.horizontalCenter: parent.horizontalCenter
        width: pager.room
        height: 32
        size: 22
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        objectName: "pipsGrid"
        anchors.horizontalCenter: parent.horizontalCenter
        y: title.value ? 36 : 20
        spacing: 6
        scale: Math.min(1, pager.room / Math.max(width, 1))

        Template { UIPips {} }
    }
}
