import QtQuick

// The round ground seen from above with the striker's end at the top: the three zone rings and a dot for each place.
Widget {
    id: pitch

    property bool enableDrag: true
    property bool enableClickToPosition: true
    readonly property real side: Math.min(width, height)

    implicitWidth: 420
    implicitHeight: 420

    PointerArea { objectName: "background"; anchors.fill: parent }

    Widget {
        objectName: "fieldingBoundary"
        anchors.centerIn: parent
        width: pitch.side; height: pitch.side

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#2C7A49" }
                GradientStop { position: 1; color: "#1C5834" }
            }
            border { color: Theme.text; width: 3 }
        }
        PointerArea { objectName: "area"; anchors.fill: parent }
    }

    // Zone A, the close catchers; B, the ring; C, the deep. The first ring that holds a dot gives its zone.
    Repeater {
        model: [0.34, 0.64, 1.0]
        Rectangle {
            objectName: "fieldingRing"
            anchors.centerIn: parent
            width: pitch.side * modelData; height: width
            radius: width / 2
            color: "transparent"
            border { color: Qt.alpha(Theme.text, index === 2 ? 0 : 0.35); width: 2 }
        }
    }

    // The pitch and its creases.
    Rectangle {
        anchors.centerIn: parent
        width: pitch.side * 0.05; height: pitch.side * 0.2
        color: "#CDBB8C"
        radius: 2
    }

    Item {
        id: dots

        anchors.fill: parent
        Repeater { model: 9; UIFieldingSetupDot { objectName: "fieldingDot" } }
    }
}
