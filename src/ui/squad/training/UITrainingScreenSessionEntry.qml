import QtQuick
import QtQuick.Layouts

// One session for the chosen player: how long it takes him, the focus he will have after it, and the fitness it costs.
Widget {
    id: entry

    implicitWidth: 640
    implicitHeight: 104

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        ColumnLayout {
            Layout.preferredWidth: 190
            Layout.maximumWidth: 190
            spacing: 2

            Heading { objectName: "trainingName"; size: 22; elide: Text.ElideRight; Layout.fillWidth: true }
            RowLayout {
                spacing: 6
                Icon { name: "schedule"; size: 18; color: Theme.quiet }
                Figure { objectName: "time"; size: 18; color: Theme.quiet }
            }
        }

        // The focus now, and the focus after the session.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 200
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Label { textId: "KVO_Training_20"; size: 14; color: Theme.quiet; Layout.fillWidth: true; elide: Text.ElideRight }
                Figure { objectName: "focusChange"; size: 18; color: Theme.gold }
                Label { objectName: "statChange"; size: 14; color: Theme.quiet }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 10

                Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.sunken }
                Rectangle { property real fillAmount; objectName: "focusAfter"; height: parent.height; width: parent.width * Math.min(fillAmount, 1); radius: height / 2; color: Qt.alpha(Theme.gold, 0.4) }
                Rectangle { property real fillAmount; objectName: "focusCurrent"; height: parent.height; width: parent.width * Math.min(fillAmount, 1); radius: height / 2; color: Theme.gold }
            }
        }

        // The fitness now, and what the session takes of it.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 200
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Label { objectName: "fitnessLabel"; size: 14; color: Theme.quiet; Layout.fillWidth: true; elide: Text.ElideRight }
                Figure { objectName: "fitnessChange"; size: 18; color: Theme.bad }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 10

                Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.sunken }
                Rectangle { property real fillAmount; objectName: "fitnessCurrent"; height: parent.height; width: parent.width * Math.min(fillAmount, 1); radius: height / 2; color: Theme.bad }
                Rectangle { property real fillAmount; objectName: "fitnessAfter"; height: parent.height; width: parent.width * Math.min(fillAmount, 1); radius: height / 2; color: Theme.good }
            }
        }

        Button {
            id: start

            objectName: "startButton"
            Layout.preferredWidth: 150
            kind: "primary"
            icon: interactable ? "play_arrow" : "lock"
            textId: interactable ? "KVO_Training_21" : "KVO_Training_22"
        }
    }
}
