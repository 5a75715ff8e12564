import QtQuick

// One slot of a day's card: its rewards, and a press that collects them when they are ready.
Widget {
    id: slot

    property bool collect: false
    property bool isAdvert: false

    implicitHeight: 112

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlCorner
        color: slot.isAdvert ? Qt.alpha(Theme.six, 0.18) : Theme.raised
        border { color: slot.collect ? Theme.gold : Theme.edge; width: slot.collect ? 2 : 1 }
    }

    Widget {
        objectName: "rewardData"
        anchors.fill: parent

        Pressable {
            objectName: "collectButton"
            anchors.fill: parent
            pressedScale: 0.96

            // The rewards stand apart enough that a pack's tags keep clear of the line above it.
            Column {
                anchors.centerIn: parent
                spacing: 8

                Repeater {
                    model: 3

                    Column {
                        objectName: "rewardView"
                        property int kind: -1
                        // A pack or a single card shows its picture; the rest are written.
                        readonly property bool isPack: kind === 0 || kind === 7

                        visible: false
                        width: slot.width - 12
                        spacing: 2

                        // The last day's slot is as tall as two, and shows its pack at a size that reads.
                        UIPack { objectName: "pack"; visible: parent.isPack; height: slot.height >= 200 ? 112 : 56
                                 width: height * 5 / 7; anchors.horizontalCenter: parent.horizontalCenter }
                        UITeamEmblemWidget { objectName: "m_TeamEmblem"; visible: parent.kind === 12; width: 36; height: 36
                                             anchors.horizontalCenter: parent.horizontalCenter }
                        Figure { objectName: "itemRewardLabels"; width: parent.width; size: 18; visible: value !== "" && !parent.isPack
                                 horizontalAlignment: Text.AlignHCenter }
                    }
                }
            }
        }
    }

    Icon { objectName: "readyToCollect"; name: slot.isAdvert ? "smart_display" : "touch_app"; size: 20; color: Theme.gold
           anchors { right: parent.right; top: parent.top; margins: 6 } }
    Icon { objectName: "normalContainers"; name: slot.isAdvert ? "smart_display" : "lock_clock"; size: 18; color: Theme.quiet
           anchors { right: parent.right; top: parent.top; margins: 6 } }
    Rectangle {
        objectName: "collectedState"
        anchors.fill: parent
        radius: Theme.controlCorner
        color: Qt.alpha(Theme.night, 0.55)
        // In the corner, where the slot's state is shown, so that what was taken can still be read.
        Icon { property string tag: "collectedTick"; name: "check_circle"; size: 24; color: Theme.good
               anchors { right: parent.right; top: parent.top; margins: 4 } }
    }
}
