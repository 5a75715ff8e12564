import QtQuick
import QtQuick.Layouts

// One training slot: a page for each state of its session (free, running, finished), and the reveal of what a claimed
// session cost the player.
Widget {
    id: slot

    // How large the card may be in the room the slot has.
    readonly property real cardHeight: Math.max(110, Math.min(224, height - 300))

    implicitWidth: 380
    implicitHeight: 480

    Panel { anchors.fill: parent }

    // Free: a player can be sent to the nets.
    ColumnLayout {
        objectName: "StateContainers"
        anchors { fill: parent; margins: Theme.gap }
        spacing: 10
        visible: false

        Item { Layout.fillHeight: true }
        Icon { name: "fitness_center"; size: 56; color: Theme.quiet; Layout.alignment: Qt.AlignHCenter }
        Heading { textId: "KVO_Training_3"; size: 26; Layout.alignment: Qt.AlignHCenter }
        Paragraph {
            textId: "KVO_Training_4"
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Item { Layout.fillHeight: true }
        Button {
            objectName: "selectPlayerButton"
            kind: "primary"
            icon: "person_add"
            textId: "KVO_Training_5"
            Layout.fillWidth: true
        }
    }

    // Running: the card, the time left, and the ways to shorten it.
    ColumnLayout {
        objectName: "StateContainers"
        anchors { fill: parent; margins: Theme.gap }
        spacing: 8
        visible: false

        RowLayout {
            Layout.fillWidth: true
            Heading { objectName: "slotText"; size: 22; elide: Text.ElideRight; Layout.fillWidth: true }
            Label { objectName: "trainingTimeRequired"; color: Theme.quiet; size: 14; elide: Text.ElideRight; Layout.maximumWidth: slot.width / 2 }
        }
        UIPlayerData {
            objectName: "playerData"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: slot.cardHeight
            Layout.preferredWidth: slot.cardHeight * 160 / 224
        }
        RowLayout {
            Layout.fillWidth: true
            Label { textId: "KVO_Training_7"; color: Theme.quiet; Layout.fillWidth: true; elide: Text.ElideRight }
            Figure { objectName: "remainingTimeText"; size: 30; color: Theme.sky }
        }
        Item { Layout.fillHeight: true }
        UIRushTimerButton { objectName: "rushTimerButton"; Layout.fillWidth: true }
    }

    // Finished: the session waits to be claimed.
    ColumnLayout {
        objectName: "StateContainers"
        anchors { fill: parent; margins: Theme.gap }
        spacing: 8
        visible: false

        RowLayout {
            Layout.fillWidth: true
            Heading { objectName: "slotText"; size: 22; elide: Text.ElideRight; Layout.fillWidth: true }
            Icon { name: "check_circle"; size: 26; color: Theme.good }
        }
        UIPlayerData {
            objectName: "playerData"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: slot.cardHeight
            Layout.preferredWidth: slot.cardHeight * 160 / 224
        }
        Heading { textId: "KVO_Training_8"; size: 24; color: Theme.good; Layout.alignment: Qt.AlignHCenter }
        Paragraph {
            textId: "KVO_Training_9"
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Item { Layout.fillHeight: true }
        Button {
            objectName: "claimButton"
            kind: "primary"
            icon: "redeem"
            textId: "KVO_Training_13"
            Layout.fillWidth: true
        }
    }

    // The reveal of a claimed session: the card with his new focus, and the fitness it cost him.
    Item {
        id: reveal

        objectName: "revealContainer"
        anchors { fill: parent; margins: Theme.gap }
        visible: false

        Motion { id: motion; objectName: "revealEndScript"; durations: ({ Reveal: 2.2 }) }

        ColumnLayout {
            anchors.fill: parent
            spacing: 10
            opacity: Math.min(1, 4 * motion.at("Reveal", 1))

            Heading { textId: "KVO_Training_14"; size: 26; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
            UIPlayerData {
                objectName: "playerData"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: slot.cardHeight
                Layout.preferredWidth: slot.cardHeight * 160 / 224
                scale: 0.9 + 0.1 * Theme.overshoot(Math.min(1, 3 * motion.at("Reveal", 1)))
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                Icon { name: "favorite"; size: 32; color: Theme.bad }
                Label { textId: "KVO_Training_15"; color: Theme.quiet; size: 18 }
                Figure { objectName: "m_NewFitnessValueText"; size: 40; color: Theme.bad }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
