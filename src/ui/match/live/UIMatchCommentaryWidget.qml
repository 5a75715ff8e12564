import QtQuick

// The line of commentary. Each new line rises and fades in, and is whole by the time its entrance is complete, a
// quarter of the way through, so that lines coming ball after ball are read at full strength.
Widget {
    id: widget

    Motion { id: motion; objectName: "animator"; defaultState: "Reveal"; durations: ({ Reveal: 0.6 }) }
    Item {
        objectName: "mainContainer"
        anchors.fill: parent
        opacity: Math.min(1, motion.at("Reveal", 1) * 4)
        Label {
            objectName: "commentaryLabel"
            anchors { fill: parent; topMargin: 8 * (1 - Math.min(1, motion.at("Reveal", 1) * 4)) }
            size: 16
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
