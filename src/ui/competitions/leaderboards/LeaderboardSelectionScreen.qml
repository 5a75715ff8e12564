import QtQuick
import QtQuick.Layouts

// The four leaderboards, each with the club's own row and the way into its full table.
GameScreen {
    id: screen

    NightSky {}

    Heading {
        anchors { left: screen.content.left; top: screen.content.top }
        height: 40
        size: 34
        textId: "KVO_Road_1"
    }

    // Reading the boards.
    Item {
        objectName: "stateContainers"
        anchors { fill: screen.content; topMargin: 56 }

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "autorenew"
                size: 48
                color: Theme.quiet
                RotationAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite }
            }
            Label { textId: "KVO_Road_6"; color: Theme.quiet; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }

    GridLayout {
        objectName: "stateContainers"
        anchors { fill: screen.content; topMargin: 56 }
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Repeater {
            model: [["KVO_Road_2", "KVO_Road_9"], ["KVO_Road_3", "KVO_Road_10"], ["KVO_Road_4", "KVO_Road_11"],
                    ["KVO_Road_5", "KVO_Road_12"]]

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1000

                Panel { anchors.fill: parent }

                ColumnLayout {
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: 8

                    Caption { textId: modelData[0]; Layout.fillWidth: true }
                    Label { textId: modelData[1]; size: 14; color: Theme.quiet; Layout.fillWidth: true }
                    Item { Layout.fillHeight: true }
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: 60

                        UILeaderBoardRow { id: row; objectName: "leaderBoardEntries"; anchors.fill: parent; visible: false }
                        // A board that has no row of the club's, as before its first match or after a failed read.
                        Label {
                            anchors.fill: parent
                            visible: !row.visible
                            textId: "KVO_Road_8"
                            color: Theme.quiet
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                    Item { Layout.fillHeight: true }
                    Button { objectName: "enterScreenButtons"; tag: "fullTable" + index; icon: "format_list_numbered"
                             textId: "KVO_Road_7"; Layout.alignment: Qt.AlignRight }
                }
            }
        }
    }
}
