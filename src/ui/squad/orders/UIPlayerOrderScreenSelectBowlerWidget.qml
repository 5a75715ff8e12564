import QtQuick
import QtQuick.Layouts

// The overs of one bowler: his row with the overs he holds, then every over of the innings, given or taken with a tap.
// Nothing reaches the order until it is confirmed.
Widget {
    id: popup

    implicitWidth: 1100
    implicitHeight: 660

    Motion { id: motion; objectName: "animator"; defaultState: "Intro"; durations: ({ Intro: 0.2, GenericPopupOutro: 0.12 }) }
    // Nothing of the editor below takes a press while the popup is open.
    Rectangle { anchors.fill: parent; color: Theme.veil; radius: Theme.corner; Blocker {} }

    Item {
        id: box

        anchors.centerIn: parent
        width: Math.min(1100, parent.width)
        height: Math.min(700, parent.height)
        opacity: motion.at("Intro", 1)

        Panel { anchors.fill: parent }

        Heading { id: title; anchors { left: parent.left; top: parent.top; margins: Theme.gap; right: notice.visible ? notice.left : close.left } height: 40; textId: "KVO_Order_7"; size: 28; elide: Text.ElideRight }
        Button { id: close; objectName: "closeButton"; anchors { right: parent.right; top: parent.top; margins: 4 } width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "close" }

        UIPlayerOrderScreenBowlingEntry {
            id: header

            objectName: "currentBowler"
            anchors { left: parent.left; right: parent.right; top: title.bottom; margins: Theme.gap; topMargin: 8 }
            height: 76
        }
        Row {
            id: notice

            objectName: "maxOverContainers"
            anchors { right: close.left; rightMargin: 8; verticalCenter: title.verticalCenter }
            height: 24
            spacing: 6
            visible: false

            Icon { name: "info_outline"; size: 20; color: Theme.gold }
            Paragraph { textId: "KVO_Order_12"; size: 15; color: Theme.gold; width: Math.min(implicitWidth, box.width * 0.45); elide: Text.ElideRight }
        }

        GridLayout {
            id: overs

            anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 10; bottom: actions.top; margins: Theme.gap }
            columns: 5
            rowSpacing: 8
            columnSpacing: 8

            Repeater {
                model: 20

                UIBowlingOrderOverEntry {
                    objectName: "overEntries"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 1
                }
            }
        }

        RowLayout {
            id: actions

            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            height: 56
            spacing: Theme.gap

            Button { objectName: "revertButton"; textId: "KVO_Order_8"; icon: "undo"; Layout.maximumWidth: 260 }
            Button { objectName: "confirmButtons"; textId: "KVO_Order_9"; icon: "check"; kind: "primary"; Layout.maximumWidth: 260 }
        }
    }
}
