import QtQuick

// The active set of one side: its name and a glance at its tactics.
Widget {
    implicitWidth: 280
    implicitHeight: 120

    Heading { objectName: "tacticName"; width: parent.width; height: 30; size: 22 }
    Item {
        objectName: "bonusContainer"
        y: 30; width: parent.width; height: 0
        Label { objectName: "bonusText"; width: parent.width; color: Theme.good }
    }
    UITacticAggressionContainer { objectName: "aggressionWidget"; y: 36 }
}
