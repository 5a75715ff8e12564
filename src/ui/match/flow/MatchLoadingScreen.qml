import QtQuick

// Both clubs face each other under the lights while the match is made ready.
GameScreen {
    id: screen

    NightSky {}

    Item {
        anchors { fill: parent; margins: Theme.margin }

        Column {
            objectName: "leagueDataContainers"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
            spacing: 4
            Heading { objectName: "leagueRoundLabel"; anchors.horizontalCenter: parent.horizontalCenter; size: 34; color: Theme.gold }
        }

        Row {
            anchors.centerIn: parent
            spacing: Theme.margin
            UITeamData { objectName: "homeTeamData"; width: Math.min(460, (screen.width - 3 * Theme.margin - 168) / 2) }
            // The competition's badge over the two clubs' meeting.
            Column {
                width: 120
                spacing: 8
                anchors.verticalCenter: parent.verticalCenter
                UICompetitionsData { objectName: "competitionData"; width: 96; height: 96; anchors.horizontalCenter: parent.horizontalCenter }
                Heading { value: "VS"; size: 48; width: parent.width; horizontalAlignment: Text.AlignHCenter }
            }
            UITeamData { objectName: "awayTeamData"; width: Math.min(460, (screen.width - 3 * Theme.margin - 168) / 2) }
        }

        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 120

            Column {
                objectName: "loadMatchContainer"
                anchors.centerIn: parent
                spacing: 10
                onVisibleChanged: if (!visible) generating.visible = false
                Label { textId: "KVO_C_Loc_9722"; visible: !generating.visible; anchors.horizontalCenter: parent.horizontalCenter; size: 20; color: Theme.quiet }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    Repeater {
                        model: 3
                        Rectangle {
                            width: 12; height: 12; radius: 6; color: Theme.gold
                            SequentialAnimation on opacity {
                                loops: Animation.Infinite
                                PauseAnimation { duration: index * 150 }
                                NumberAnimation { from: 0.25; to: 1; duration: 300 }
                                NumberAnimation { from: 1; to: 0.25; duration: 300 }
                                PauseAnimation { duration: (2 - index) * 150 }
                            }
                        }
                    }
                }
                // A load that takes a while says what it is doing.
                Item {
                    id: generating
                    objectName: "generatingMatchResultsContainer"
                    visible: false
                    width: 400; height: 28
                    Timer { interval: 3000; running: generating.parent.visible && !generating.visible; onTriggered: generating.visible = true }
                    Label { objectName: "generatingLabel"; anchors.centerIn: parent; size: 16; color: Theme.quiet }
                }
            }

            Item {
                objectName: "continueOnTapContainer"
                anchors.fill: parent
                Heading { textId: "KVO_C_Loc_9720"; anchors.centerIn: parent; size: 30
                          SequentialAnimation on opacity { loops: Animation.Infinite
                              NumberAnimation { from: 1; to: 0.5; duration: 600 } NumberAnimation { from: 0.5; to: 1; duration: 600 } } }
            }
        }
    }

    // The whole screen takes the tap.
    Pressable { objectName: "continueOnTapButton"; anchors.fill: parent; pressedScale: 1 }

    Button {
        objectName: "skipButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: 280
        icon: "fast_forward"
        textId: "KVO_C_Loc_9721"
    }
}
