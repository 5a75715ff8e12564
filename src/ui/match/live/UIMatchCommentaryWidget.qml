import QtQuick

// The line of commentary. Each new line rises and fades in.
Widget {
    id: widget

    Motion { id: motion; objectName: "animator"; defaultState: "Reveal"; durations: ({ Reveal: 0.6 }) }
    Item {
        objectName: "mainContainer"
        anchors.fill: parent
        opacity: Math.min(1, motion.at("Reveal", 1) * 2)
        Label {
            objectName: "commentaryLabel"
            anchors { fill: parent; topMargin: 8 * (1 - Math.min(1, motion.at("Reveal", 1) * 2)) }
            size: 16
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
