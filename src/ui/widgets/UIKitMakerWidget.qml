import QtQuick

// A club's shirt from the front, with its maker's mark, the club's emblem and the VIP badge.
Widget {
    implicitWidth: 160
    implicitHeight: 160
    // The VIP badge is printed on the shirt and grows and shrinks with it.
    readonly property bool drawnToScale: true

    Item {
        objectName: "customKitContainers"
        anchors.fill: parent

        Picture { objectName: "baseColors"; anchors.fill: parent }
        Picture { objectName: "overlay"; anchors.fill: parent }
    }
    Item {
        objectName: "premiumkitContainers"
        anchors.fill: parent
        visible: false

        Picture { objectName: "premiumKitSprite"; anchors.fill: parent }
    }
    Item {
        objectName: "commonElementContainers"
        anchors.fill: parent

        Picture { objectName: "supplier"; anchors.fill: parent }
    }
    // Where the art leaves room for it: 60% across, 31% down, 13% wide.
    Picture {
        objectName: "badge"
        width: parent.width * 0.13; height: width
        x: parent.width * 0.6 - width / 2; y: parent.height * 0.31 - height / 2
    }
    Rectangle {
        objectName: "vipBadge"
        visible: false
        anchors { right: parent.right; top: parent.top }
        width: parent.width * 0.3; height: width * 0.5; radius: height / 2
        color: Theme.gold

        Heading { anchors.centerIn: parent; textId: "KVO_C_Loc_7315"; size: Math.max(10, parent.height * 0.6); color: Theme.ink }
    }
}
