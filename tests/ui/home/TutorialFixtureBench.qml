import QtQuick

Widget {
    width: 600; height: 200

    Item { objectName: "inProgressContainer" }
    Item { objectName: "completedContainer" }
    Row {
        UITeamData { objectName: "teamData"; width: 280 }
        UITeamData { objectName: "teamData"; width: 280 }
    }
    Label { objectName: "roundLabel" }
}
