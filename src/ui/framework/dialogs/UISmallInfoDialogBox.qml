import QtQuick

// Lets presses through to the screen: it only tells.
DialogBox {
    id: root

    childIndex: 90
    readonly property real t: motion.at("Bubble", 1)
    readonly property real presence: Math.min(1, t / 0.08, (1 - t) / 0.15)

    Motion { id: motion; objectName: "animator"; defaultState: "Bubble"; durations: ({ Bubble: 2.6 }) }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: Math.min(640, label.implicitWidth + 2 * Theme.margin + 40)
        height: Math.max(64, label.implicitHeight + 2 * Theme.gap)
        opacity: root.presence
        anchors.topMargin: Theme.barHeight + Theme.gap - 16 * (1 - Theme.easeOut(Math.min(1, root.t / 0.08)))

        Row {
            anchors.centerIn: parent
            spacing: 10

            Icon { name: "info_outline"; size: 26; color: Theme.sky; anchors.verticalCenter: parent.verticalCenter }
            Paragraph { id: label; objectName: "label"; width: Math.min(implicitWidth, 560 - 36); size: 18
                        anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
