import QtQuick

// A club named with its badge, in a legend, a tab or a heading. The player's own club reads in gold.
Widget {
    id: name
    property int size: 18
    property color playerColor: Theme.gold
    property color opponentColor: Theme.text

    implicitWidth: 220
    implicitHeight: 32

    UITeamEmblemWidget { id: badge; objectName: "uiTeamEmblemWidget"; width: name.height; height: name.height; imageMode: 1 }
    Heading { objectName: "teamName"; anchors { left: badge.right; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter } size: name.size; elide: Text.ElideRight }
}
