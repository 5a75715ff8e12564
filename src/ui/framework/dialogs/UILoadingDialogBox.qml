import QtQuick

DialogBox {
    id: root

    childIndex: 100
    property real spin: 0

    Blocker {}

    NumberAnimation on spin { from: 0; to: 360; duration: 1100; loops: Animation.Infinite; running: root.visible }

    // Left out over the loading screen, whose own bar tells of the wait.
    Item {
        objectName: "boxContainer"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.veil; opacity: 0.6 }

        Panel {
            anchors.centerIn: parent
            width: 360
            height: column.implicitHeight + 2 * Theme.margin

            Column {
                id: column

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
                spacing: Theme.gap

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 72; height: 72

                    Icon { anchors.centerIn: parent; name: "autorenew"; size: 72; color: Theme.gold; rotation: root.spin }
                }

                Heading { objectName: "wifiContainer"; width: parent.width; size: 26; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_1" }

                Column {
                    objectName: "advertLoadingContainer"
                    width: parent.width
                    spacing: 4

                    Heading { width: parent.width; size: 26; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_2" }
                    Paragraph { width: parent.width; size: 15; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_3" }
                }

                Row {
                    objectName: "noInternetContainer"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8

                    Icon { name: "signal_wifi_off"; size: 24; color: Theme.bad }
                    Label { width: Math.min(implicitWidth, 260); size: 16; color: Theme.bad; textId: "KVO_Dialog_4" }
                }
            }
        }
    }
}
