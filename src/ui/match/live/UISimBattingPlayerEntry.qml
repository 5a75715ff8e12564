import QtQuick

// A batter of the order: his place, his name and figures, and his mindset.
Widget {
    id: row

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised; opacity: 0.6 }
    Rectangle { objectName: "activeContainer"; anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
width: 4; radius: 2; color: Theme.gold }
    Figure { objectName: "orderLabel"; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
width: 28; height: 28; size: 20; color: Theme.quiet }
    // Who he is: his name, with his role.
    Widget {
        objectName: "playerStats"
        anchors { left: parent.left; leftMargin: 44; right: figures.left; verticalCenter: parent.verticalCenter }
        height: 26
        Row {
            spacing: 6
            Picture { objectName: "positionSprite"; width: 20; height: 20; anchors.verticalCenter: parent.verticalCenter }
            Heading { objectName: "nameLabel"; height: 26; size: 19 }
        }
    }
    Figure { id: figures; objectName: "figures"; anchors { right: picker.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
width: 70; height: 26; size: 17; horizontalAlignment: Text.AlignRight }
    Chip { objectName: "outContainer"; anchors { right: picker.left; rightMargin: 84; verticalCenter: parent.verticalCenter }
interactable: false; textId: "KVO_C_Loc_9815" }
    UIPlayerTacticPicker { id: picker; objectName: "tacticPicker"; anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
width: 3 * 100 + 8; height: 40 }
}
