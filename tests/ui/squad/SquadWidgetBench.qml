import QtQuick

// The squad screen's popups and bubbles, on their own.
Widget {
    anchors.fill: parent

    NightSky {}

    UISquadSelectCricketerWidget { objectName: "select"; x: Theme.margin; y: 90 }
    UISquadSwapCricketerWidget { objectName: "swap"; x: 260; y: 90; width: 980 }
    UISquadScreenFormationPopup { objectName: "formations"; x: 260; y: 90; visible: false }
}
