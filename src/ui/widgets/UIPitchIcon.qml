import QtQuick

// A small oval of the ground seen from above, the striker at the top. Each piece marks what an option aims at.
Widget {
    id: pitch

    readonly property real cx: width / 2
    readonly property real cy: height / 2
    readonly property color mark: Qt.alpha(Theme.gold, 0.3)

    implicitWidth: 140
    implicitHeight: 140

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "#1E5A38"
        border { color: Theme.edge; width: 2 }
    }
    Rectangle { x: pitch.cx - 6; y: pitch.height * 0.3; width: 12; height: pitch.height * 0.4; color: "#C9B88A"; radius: 2 }

    // In the order of the pieces: three arrows, then the areas, then the balls.
    Icon { objectName: "fieldSection"; x: pitch.cx - 14; y: pitch.height * 0.06; name: "north"; size: 28; color: Theme.gold }
    Icon { objectName: "fieldSection"; x: pitch.width * 0.08; y: pitch.cy - 14; name: "west"; size: 28; color: Theme.gold }
    Icon { objectName: "fieldSection"; x: pitch.width * 0.72; y: pitch.cy - 14; name: "east"; size: 28; color: Theme.gold }
    Rectangle { objectName: "fieldSection"; anchors.fill: parent; radius: width / 2; color: pitch.mark }
    Item {
        objectName: "fieldSection"
        width: pitch.width / 2; height: pitch.height; clip: true
        Rectangle { width: pitch.width; height: pitch.height; radius: width / 2; color: pitch.mark }
    }
    Item {
        objectName: "fieldSection"
        x: pitch.width / 2; width: pitch.width / 2; height: pitch.height; clip: true
        Rectangle { x: -pitch.width / 2; width: pitch.width; height: pitch.height; radius: width / 2; color: pitch.mark }
    }
    Item {
        objectName: "fieldSection"
        width: pitch.width; height: pitch.height / 2; clip: true
        Rectangle { width: pitch.width; height: pitch.height; radius: width / 2; color: pitch.mark }
    }
    Item {
        objectName: "fieldSection"
        y: pitch.height / 2; width: pitch.width; height: pitch.height / 2; clip: true
        Rectangle { y: -pitch.height / 2; width: pitch.width; height: pitch.height; radius: width / 2; color: pitch.mark }
    }
    Rectangle { objectName: "fieldSection"; x: pitch.cx - 9; y: pitch.height * 0.3; width: 18; height: pitch.height * 0.4; radius: 4; color: pitch.mark }
    Rectangle { objectName: "fieldSection"; x: pitch.cx - 9; y: pitch.height * 0.3; width: 18; height: pitch.height * 0.14; radius: 4; color: pitch.mark }
    Rectangle { objectName: "fieldSection"; x: pitch.cx - 9; y: pitch.height * 0.56; width: 18; height: pitch.height * 0.14; radius: 4; color: pitch.mark }
}
