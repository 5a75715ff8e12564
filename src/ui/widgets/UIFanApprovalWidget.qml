import QtQuick

// What the fans think, and where they expect the club to finish.
Widget {
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 2 * Theme.gap

    Column {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: 4

        Heading { objectName: "approvalRatingLabel"; width: parent.width; size: 24 }
        Label { objectName: "leagueTargetPositionLabel"; width: parent.width; color: Theme.quiet; wrapMode: Text.WordWrap }
    }
}
