import QtQuick

// A trait in full: its icon on the colour of its rarity, its name and rarity, and what it does for this player.
Widget {
    implicitWidth: 320
    implicitHeight: 64

    Rectangle {
        id: disc

        objectName: "traitBacking"
        width: 48; height: 48; radius: 24
        anchors.verticalCenter: parent.verticalCenter

        Picture { objectName: "traitIcon"; anchors { fill: parent; margins: 8 } }
    }
    Heading {
        id: title

        objectName: "nameLabel"
        anchors { left: disc.right; leftMargin: 12; right: rarity.left; rightMargin: 8; top: parent.top }
        height: 24
        size: 18
    }
    Caption {
        id: rarity

        objectName: "traitRarityLabel"
        anchors { right: parent.right; verticalCenter: title.verticalCenter }
        size: 14
    }
    Label {
        objectName: "descriptionLabels"
        anchors { left: title.left; right: parent.right; top: title.bottom; bottom: parent.bottom }
        size: 14
        color: Theme.quiet
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
    }
    Item { objectName: "activeContainers" }
    Item { objectName: "disableContainers" }
}
