import QtQuick

// A round mark on a card: the captain, an upgrade, a duplicate, a card already owned or one that cannot be sold.
Rectangle {
    id: marker

    property string icon
    property color tint
    property color ink
    // One unit of the card's art.
    property real u: 1

    width: 24 * u; height: width; radius: width / 2
    visible: false
    color: tint
    border { color: Qt.alpha(Theme.night, 0.6); width: 1 }

    CardIcon {
        anchors.fill: parent
        name: marker.icon
        size: Math.round(parent.width * 0.7)
        color: parent.ink
    }
}
