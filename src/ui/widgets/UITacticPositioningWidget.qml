import QtQuick

// A tactic of placing the ball, in words.
Widget {
    implicitWidth: 200
    implicitHeight: 48

    Caption { objectName: "positionHeader"; width: parent.width; height: 20 }
    Figure { objectName: "positionTactic"; y: 20; width: parent.width; height: 28; size: 20 }
}
