import QtQuick

Widget {
    anchors.fill: parent

    UIFieldingWidget { objectName: "fieldingWidget"; x: 24; y: 88; width: 1232; height: 544 }
    UIFieldingSetupLoadout { objectName: "loadouts"; visible: false; width: 820; height: 420 }
}
