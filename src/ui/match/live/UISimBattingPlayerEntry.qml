import QtQuick

// A batter of the order: his place, his name and figures, and his mindset.
Widget {
    id: row

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised; opacity: 0.6 }
    Rectangle { objectName: "activeContainer"; anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
width: 4; radius: 2; color: Theme.gold }
    Figure { objectName: "orderLabel"; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
width: 28; height: 28; size: 20; color: Theme.quiet }
    // Who he is: his name, with his role, and under it whether he is out.
    Widget {
        id: who
        objectName: "playerStats"
        anchors { left: parent.left; leftMargin: 44; right: figures.left; rightMargin: 8; verticalCenter: parent.verticalCenter
                  verticalCenterOffset: out.visible ? -10 : 0 }
        height: 26
        Row {
            spacing: 6
            Picture { id: role; objectName: "positionSprite"; width: 20; height: 20; anchors.verticalCenter: parent.verticalCenter }
            Heading { objectName: "nameLabel"; width: Math.min(implicitWidth, who.width - role.width - 6); height: 26; size: 19; elide: Text.ElideRight }
        }
    }
    Caption { id: out; objectName: "outContainer"; anchors { left: who.left; leftMargin: role.width + 6; top: who.bottom }
height: 18; size: 14; color: Theme.bad; textId: "KVO_C_Loc_9815"; visible: false }
    Figure { id: figures; objectName: "figures"; anchors { right: picker.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
width: 70; height: 26; size: 17; horizontalAlignment: Text.AlignRight }
    UIPlayerTacticPicker { id: picker; objectName: "tacticPicker"; anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
width: 3 * 100 + 8; height: 40 }
}
