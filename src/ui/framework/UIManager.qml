import QtQuick

// The layers of the interface, lowest first.
Widget {
    property bool isBlackedOut

    anchors.fill: parent

    Group {
        objectName: "backgrounds"
        anchors.fill: parent

        NightSky { objectName: "background" }
    }
    Rectangle { anchors.fill: parent; visible: parent.isBlackedOut; color: "black" }
    Item { objectName: "screens"; anchors.fill: parent }
    Item { objectName: "bars"; anchors.fill: parent }
    Item { objectName: "popups"; anchors.fill: parent }
    Item { objectName: "dialogs"; anchors.fill: parent }
    Item { objectName: "overlays"; anchors.fill: parent }
}
