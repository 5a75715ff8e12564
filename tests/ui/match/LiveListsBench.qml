import QtQuick

// The live match's lists, its side intro, its player cards and its banners, as the match screen's layout may place them.
Widget {
    anchors.fill: parent

    NightSky {}

    UIBatterListWidget { objectName: "batters"; x: Theme.margin; y: 520; width: 360; height: 100 }
    UIBowlerListWidget { objectName: "bowlers"; x: 420; y: 520; width: 360; height: 100 }
    UIMatchScreenIntro { objectName: "intro"; x: 820; y: 100; width: 440; height: 120 }
    UIMatchScreenPlayerPanelWidget { objectName: "playerPanel"; x: 820; y: 240; width: 220; height: 340 }
    UIMatchScreenPlayerSelectedWidget { objectName: "playerSelected"; x: 1060; y: 240; width: 160; height: 224 }
    UIMatchNotification { objectName: "notifications"; anchors.fill: parent }
}
