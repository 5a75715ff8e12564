import QtQuick

// Confidence as a bar that fills in its first colour, with an icon at its start.
Widget {
    id: bar

    property var colors: ["#FFD04A", "#35D08A"]

    implicitWidth: 120
    implicitHeight: 14

    Icon { objectName: "icons"; name: "sentiment_neutral"; size: bar.height + 4; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
    Icon { objectName: "icons"; name: "sentiment_satisfied"; size: bar.height + 4; color: Theme.good; anchors.verticalCenter: parent.verticalCenter }
    Item {
        anchors { left: parent.left; leftMargin: bar.height + 8; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 8
        Rectangle { anchors.fill: parent; radius: 4; color: Theme.sunken }
        Item {
            objectName: "filledImage"
            property real fillAmount: 1
            property color color: Theme.gold
            anchors.fill: parent
            Rectangle { width: parent.width * Math.max(0, Math.min(1, parent.fillAmount)); height: parent.height; radius: 4; color: parent.color }
        }
    }
}
