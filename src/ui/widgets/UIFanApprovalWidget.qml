import QtQuick

// What the fans think, and where they expect the club to finish.
Widget {
    implicitWidth: 360
    implicitHeight: 80

    Column {
        anchors { fill: parent; margins: Theme.gap }
        spacing: 4

        Heading { objectName: "approvalRatingLabel"; width: parent.width; size: 24 }
        Label { objectName: "leagueTargetPositionLabel"; width: parent.width; color: Theme.quiet }
    }
}
