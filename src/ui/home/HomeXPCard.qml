import QtQuick
import QtQuick.Layouts

// The XP of the club's career level, and its claim once the level is full.
Widget {
    implicitHeight: 72

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: 12

        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true

            Row {
                spacing: 2
                Figure { objectName: "progressValue"; size: 20 }
                Figure { objectName: "progressTargetValue"; size: 20; color: Theme.quiet }
            }
            Slider { objectName: "progressSlider"; interactable: false; color: Theme.sky; Layout.fillWidth: true }
        }
        Label { objectName: "stateContainers"; textId: "KVO_Home_89"; color: Theme.quiet }
        Item {
            objectName: "stateContainers"
            visible: false
            Layout.preferredWidth: 160
            Layout.preferredHeight: Theme.touch

            Button { objectName: "claimButton"; anchors.fill: parent; kind: "primary"; textId: "KVO_Home_55" }
        }
    }
}
