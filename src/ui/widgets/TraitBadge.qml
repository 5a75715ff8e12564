import QtQuick
import Scene

// A trait as a card shows it: only its icon on the colour of its rarity.
Widget {
    // The icon is painted away from the frame and shown when ready: for the cards of long lists.
    property alias asynchronous: icon.asynchronous

    implicitWidth: 32
    implicitHeight: 32

    Rectangle {
        objectName: "traitBacking"
        anchors.fill: parent
        radius: width / 2
        border { color: Theme.night; width: Math.max(1, width / 16) }

        Art { id: icon; objectName: "traitIcon"; anchors { fill: parent; margins: parent.width * 0.18 } }
    }
}
