import QtQuick
import QtQuick.Layouts

// A running session's progress, and the two ways to shorten it: Influence now, at a price that falls as it runs, or an
// advert, which takes time off or, near the end, finishes it.
Widget {
    id: rush

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    // Plays when an advert has taken time off.
    Motion { id: halved; objectName: "timerAnimator"; durations: ({ IntroTimeHalved: 0.6 }) }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right }
        spacing: 10

        ProgressBar {
            objectName: "rushProgressFillImage"
            Layout.fillWidth: true
            height: 10
            color: Theme.sky
            scale: 1 + 0.06 * Math.sin(Math.PI * halved.at("IntroTimeHalved", 0))
        }

        Item {
            objectName: "rushContainers"
            Layout.fillWidth: true
            implicitHeight: 56

            Button {
                objectName: "rushButton"
                anchors.fill: parent
                kind: "primary"
                tag: "rush"

                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Icon { name: "bolt"; size: 24; color: Theme.ink; anchors.verticalCenter: parent.verticalCenter }
                    Heading { textId: "KVO_Training_10"; size: 20; color: Theme.ink; anchors.verticalCenter: parent.verticalCenter }
                    Label { objectName: "rushCostText"; size: 20; color: Theme.ink; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }

        Button {
            objectName: "watchAdButton"
            Layout.fillWidth: true
            implicitHeight: 56
            kind: "good"
            tag: "rush advert"

            Row {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - Theme.gap)
                spacing: 8

                Icon { name: "smart_display"; size: 24; color: Theme.night; anchors.verticalCenter: parent.verticalCenter }
                // What an advert does now: take time off, or end the session.
                Item {
                    objectName: "watchAdStateContainers"
                    anchors.verticalCenter: parent.verticalCenter
                    width: adTime.width
                    height: adTime.implicitHeight

                    Label {
                        id: adTime

                        objectName: "watchAdTimeText"
                        width: Math.min(implicitWidth, rush.width - 80)
                        elide: Text.ElideRight
                        size: 17
                        color: Theme.night
                    }
                }
                Label {
                    objectName: "watchAdStateContainers"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, rush.width - 80)
                    elide: Text.ElideRight
                    textId: "KVO_Training_11"
                    size: 17
                    color: Theme.night
                    visible: false
                }
            }
        }
    }
}
