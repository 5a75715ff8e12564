import QtQuick

// One side's score on the league card, in a single line under its club: runs and wickets, and overs; a dot marks the
// side at the crease.
Widget {
    implicitWidth: 200
    implicitHeight: 30

    Row {
        objectName: "battedContainer"
        anchors.centerIn: parent
        spacing: 8
        Rectangle { objectName: "battingContainers"; width: 8; height: 8; radius: 4; color: Theme.good
                    anchors.verticalCenter: parent.verticalCenter; visible: false }
        Figure { objectName: "scoreLabel"; size: 26; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "oversLabel"; size: 14; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
    }
    Item {
        objectName: "yetToBatContainer"
        anchors.fill: parent
        visible: false
        Label { objectName: "yetBatLabel"; anchors.centerIn: parent; size: 16; color: Theme.quiet }
    }
}
