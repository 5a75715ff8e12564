import QtQuick

// When a competition starts again, and whether the club plays in it.
Widget {
    property int competition: 1

    implicitWidth: 320
    implicitHeight: 96

    Panel { anchors.fill: parent }
    UICompetitionsData { objectName: "competitionData"; x: Theme.gap; width: 64; height: 64
                         anchors.verticalCenter: parent.verticalCenter }
    Repeater { model: 4; Item { objectName: "competitionContainers"; visible: false } }
    Column {
        anchors { left: parent.left; leftMargin: Theme.gap + 64 + Theme.gap; right: parent.right; rightMargin: Theme.gap
                  verticalCenter: parent.verticalCenter }
        spacing: 4

        Caption { objectName: "qualifiedContainer"; textId: "KVO_Dialog_1115"; color: Theme.good; visible: false }
        Caption { objectName: "notQualifiedContainer"; textId: "KVO_Dialog_1116"; visible: false }
        Figure { objectName: "timeToNextCupLabel"; width: parent.width; size: 20 }
    }
}
