import QtQuick

// The mark of an article's category, one of them shown at a time, or the article's own icon in their place.
Item {
    id: mark

    property int size: 30

    implicitWidth: size + 16
    implicitHeight: size + 16

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.sunken; border.color: Theme.edge }

    Repeater {
        model: ["article", "campaign", "alternate_email", "thumb_up", "public", "system_update", "build", "sports_cricket",
                "lightbulb", "public", "sell", "emoji_events", "star", "groups", "mic", "event"]
        Icon {
            objectName: "categoryContainers"
            anchors.centerIn: parent
            name: modelData
            size: mark.size
            color: Theme.gold
            visible: false
        }
    }
    Item {
        objectName: "optionalNewsIconContainer"
        anchors.fill: parent
        visible: false
        Picture { objectName: "optionalNewsIcon"; anchors { fill: parent; margins: 6 } }
    }
}
