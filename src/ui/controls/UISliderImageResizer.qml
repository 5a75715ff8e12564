import QtQuick

// The fills of a track with two handles: what lies outside them, or once they have crossed what lies between them.
Item {
    id: track

    // From 0 to 1.
    property real first: 0
    property real second: 1
    property color color: Theme.good

    readonly property real low: Math.max(0, first)
    readonly property real high: Math.min(1, second)
    readonly property bool isCrossed: high <= low

    component Span: Rectangle {
        property real from
        property real to

        x: from * parent.width
        width: (to - from) * parent.width
        height: parent.height
        radius: height / 2
        color: parent.color
    }

    implicitHeight: 10

    Span { from: track.isCrossed ? track.high : 0; to: track.low }
    Span { from: track.high; to: track.isCrossed ? track.low : 1 }
}
