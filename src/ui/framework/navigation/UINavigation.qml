import QtQuick

Widget {
    anchors.fill: parent

    // First, so that its screen-wide continue button lies under the top bar.
    UIBottomBar { objectName: "bottomBar" }
    UITopBar { objectName: "topBar" }
    UIParticleWidget { objectName: "particleWidget" }
}
