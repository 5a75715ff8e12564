import QtQuick

// A starter in the captain's list: his card as a row, what the chosen captain adds to him, his details and the switch
// that makes him captain.
Widget {
    implicitWidth: 900
    implicitHeight: 76

    UIPlayerListRow {
        objectName: "playerData"
        anchors { left: parent.left; right: boosts.left; rightMargin: Theme.gap; top: parent.top; bottom: parent.bottom }
    }
    Row {
        id: boosts

        anchors { right: info.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 8

        UISetCaptainBoost { objectName: "battingStatBoost"; categoryId: "KVO_C_Loc_7020" }
        UISetCaptainBoost { objectName: "bowlingStatBoost"; categoryId: "KVO_C_Loc_7021" }
        UISetCaptainBoost { objectName: "fieldingStatBoost"; categoryId: "KVO_C_Loc_7023" }
    }
    Button {
        id: info

        objectName: "infoButton"
        anchors { right: confirm.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: Theme.touch; height: Theme.touch
        kind: "flat"
        icon: "info"
    }
    Toggle {
        id: confirm

        objectName: "confirmButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 120; height: Theme.touch

        Rectangle {
            anchors.fill: parent
            radius: Theme.controlCorner
            color: confirm.isOn ? Theme.gold : Theme.raised
            border.color: confirm.isOn ? Theme.gold : Theme.edge
        }
        Row {
            anchors.centerIn: parent
            spacing: 6
            Icon { name: confirm.isOn ? "star" : "star_outline"; size: 22; color: confirm.isOn ? Theme.ink : Theme.quiet }
            Heading { textId: "KVO_Squad_8"; size: 16; color: confirm.isOn ? Theme.ink : Theme.text; width: Math.min(implicitWidth, 76); elide: Text.ElideRight }
        }
    }
}
