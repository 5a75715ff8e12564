import QtQuick
import Scene

// A label that code gives the same text again and again, elements whose properties read otherwise than they were
// written, a text in capitals, values of each kind and elements that share a name.
Widget {
    anchors.fill: parent

    Label { objectName: "score"; value: "0/0" }

    Item {
        objectName: "pane"
        enabled: false
        visible: false

        Item { objectName: "inner" }
    }

    Text { objectName: "caption"; y: 40; text: "Short" }
    Text { objectName: "heading"; y: 60; text: "Over"; font.capitalization: Font.AllUppercase }

    // A value of each kind, declared in the layout and by the toolkit's own types.
    Item {
        objectName: "kinds"
        property bool flag
        property int count
        property real share
        property string word
        property color ink
    }

    Lettering { objectName: "lettering"; y: 80; width: 200; height: 30 }

    // Holders of a colour that cannot be given, one followed by a line and one that nothing follows.
    Item {
        id: fixedInks

        objectName: "fixedInks"
        readonly property color textColor: "#ff0000"

        Lettering { objectName: "fixedLine"; width: 40; height: 20; value: "1"; inks: fixedInks; ink: "textColor" }
    }
    Item { objectName: "unfollowedInks"; readonly property color textColor: "#ff0000" }

    // Elements of one name, of which one is shown at a time.
    Item { objectName: "step" }
    Item { objectName: "step" }
    Item { objectName: "step" }
}
