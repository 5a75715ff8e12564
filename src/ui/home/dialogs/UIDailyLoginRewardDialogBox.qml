import QtQuick
import QtQuick.Layouts

// The week's calendar of login rewards: each day's free reward and, below it, the one for an advert.
PanelDialog {
    titleId: "KVO_Home_52"
    panelWidth: Math.min(1200, parent ? parent.width - 2 * Theme.margin : 1200)
    childIndex: 40

    Paragraph {
        textId: "KVO_Home_53"
        color: Theme.quiet
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }

    RowLayout {
        spacing: 10
        Layout.fillWidth: true

        Repeater {
            model: 7

            Widget {
                objectName: "dayEntries"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 300

                Panel { anchors.fill: parent }
                Rectangle {
                    objectName: "onContainer"
                    anchors.fill: parent
                    radius: Theme.corner
                    color: "transparent"
                    border { color: Theme.gold; width: 2 }
                }

                Column {
                    anchors { fill: parent; margins: 8 }
                    spacing: 8

                    Item {
                        width: parent.width
                        height: 28
                        Heading { objectName: "dayLabels"; anchors.centerIn: parent; size: 18 }
                    }
                    DailyRewardSlot { objectName: "freeRewardEntry"; width: parent.width; height: advert.visible ? 128 : 248 }
                    DailyRewardSlot { id: advert; objectName: "watchAdRewardEntry"; isAdvert: true; width: parent.width; height: 112 }
                }

                Rectangle {
                    objectName: "currentDayContainer"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -10 }
                    width: today.implicitWidth + 16; height: 22; radius: 11
                    color: Theme.gold
                    Heading { id: today; anchors.centerIn: parent; textId: "KVO_Home_54"; size: 14; color: Theme.ink }
                }
                Rectangle {
                    objectName: "offContainer"
                    anchors.fill: parent
                    radius: Theme.corner
                    color: Qt.alpha(Theme.night, 0.25)
                }
            }
        }
    }

    Item { objectName: "noVipActiveContainer"; Layout.preferredHeight: 0 }

    // The button keeps its room once the reward is taken, so that the calendar does not move under the finger.
    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 280
        Layout.preferredHeight: claim.implicitHeight

        Button {
            id: claim

            objectName: "claimButton"
            tag: "claimDailyReward"
            kind: "primary"
            textId: "KVO_Home_55"
            anchors.fill: parent
        }
    }
}
