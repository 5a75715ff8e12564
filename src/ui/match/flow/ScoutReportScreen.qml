import QtQuick

// The card of a club that has been scouted.
GameScreen {
    id: screen

    NightSky {}
    UITeamData { objectName: "teamData"; anchors.centerIn: screen.content }
}
