import QtQuick

// The starters' focus: a chip that shows only once there is some.
Widget {
    implicitWidth: chip.width
    implicitHeight: 32

    Rectangle {
        id: chip

        objectName: "teamFocusContainers"
        height: parent.height
        width: row.implicitWidth + 2 * Theme.gap
        radius: height / 2
        color: Theme.sunken
        border.color: Theme.edge

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 6

            Icon { objectName: "teamFocusImageToColor"; name: "bolt"; size: 20; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "teamFocusValue"; size: 20; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "teamFocusTextToColor"; textId: "KVO_C_Loc_7313"; size: 14; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
