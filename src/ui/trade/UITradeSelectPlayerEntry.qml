import QtQuick

// A card that may go into a slot, gold-edged while it is the one picked. Under it, a mark for each attribute that the
// challenge tests, in the order of the screen's criteria: rating, nationality, player, quality, edition, position,
// fielding, bowling and trait.
Widget {
    id: entry

    property bool asynchronousArt: false
    readonly property real cardWidth: Math.min(width, (height - marks.height - 4) / 1.4)

    implicitWidth: 104
    implicitHeight: 170

    component Mark: Rectangle {
        property string icon

        width: 18; height: 18; radius: 9
        visible: false
        color: Qt.alpha(Theme.gold, 0.2)
        border { color: Theme.gold; width: 1 }

        Icon { anchors.centerIn: parent; name: parent.visible ? parent.icon : ""; size: 12; color: Theme.gold }
    }

    Button {
        objectName: "m_SelectButton"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        width: entry.cardWidth; height: width * 1.4
        kind: "flat"

        UIPlayerData { objectName: "m_PlayerData"; anchors.fill: parent; asynchronousArt: entry.asynchronousArt }
        Item { objectName: "m_UntoggledObjects"; anchors.fill: parent }
        Rectangle {
            objectName: "m_ToggledObjects"
            anchors { fill: parent; margins: -4 }
            radius: Theme.corner
            color: "transparent"
            border { color: Theme.gold; width: 3 }
            visible: false

            Rectangle {
                anchors { left: parent.left; top: parent.top; margins: -4 }
                width: 26; height: 26; radius: 13
                color: Theme.gold

                Icon { anchors.centerIn: parent; name: "check"; size: 18; color: Theme.ink }
            }
        }
    }

    Row {
        id: marks

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        height: 18
        spacing: 2

        Mark { objectName: "m_CriteriaTypesObjects"; icon: "star" }
        Mark { objectName: "m_CriteriaTypesObjects"; icon: "flag" }
        Mark { objectName: "m_CriteriaTypesObjects"; icon: "person" }
        Mark { objectName: "m_CriteriaTypesObjects"; icon: "military_tech" }
        Mark { objectName: "m_CriteriaTypesObjects"; icon: "style" }
        Mark { objectName: "m_CriteriaTypesObjects"; icon: "sports_cricket" }
        Mark { objectName: "m_CriteriaTypesObjects"; icon: "pan_tool" }
        Mark { objectName: "m_CriteriaTypesObjects"; icon: "sports_baseball" }
        Mark { objectName: "m_CriteriaTypesObjects"; icon: "auto_awesome" }
    }
}
