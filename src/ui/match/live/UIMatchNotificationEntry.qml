import QtQuick

// One banner of the match, across the middle of the pitch. It pops in and stays for `duration` seconds of play.
Widget {
    id: banner

    property real duration: 2.0
    property bool waitUntilComplete: false
    property alias titleId: title.textId
    property color accent: Theme.gold
    // How many players it names, and whether by their bowling.
    property int players: 0
    property bool asBowler: false
    default property alias extra: extras.data

    function replay() { pop.restart() }

    visible: false
    width: 520
    // As tall as what it holds, so a banner of a title alone is no box with an empty half.
    height: content.implicitHeight + 20 + Theme.gap

    Panel { anchors.fill: parent; border.color: banner.accent; border.width: 2 }
    Rectangle { width: parent.width; height: 6; radius: 3; color: banner.accent }

    Column {
        id: content
        anchors { fill: parent; margins: Theme.gap; topMargin: 20 }
        spacing: 4

        Heading { id: title; width: parent.width; height: 40; size: 34; color: banner.accent; horizontalAlignment: Text.AlignHCenter }
        Repeater {
            model: banner.players
            Widget {
                objectName: "playerStats"
                x: parent ? (parent.width - width) / 2 : 0
                width: line.width; height: 30
                Row {
                    id: line
                    spacing: 12
                    Figure { objectName: "nameLabel"; height: 30; size: 24 }
                    Row {
                        visible: !banner.asBowler
                        Figure { objectName: "runs"; height: 30; size: 24; color: Theme.quiet }
                        Figure { value: " ("; height: 30; size: 24; color: Theme.quiet }
                        Figure { objectName: "ballsPlayed"; height: 30; size: 24; color: Theme.quiet }
                        Figure { value: ")"; height: 30; size: 24; color: Theme.quiet }
                    }
                    Figure { objectName: "runsAndWickets"; visible: banner.asBowler; height: 30; size: 24; color: Theme.quiet }
                }
            }
        }
        Label { objectName: "detail"; width: parent.width; height: 24; size: 16; horizontalAlignment: Text.AlignHCenter; color: Theme.quiet
                visible: value !== "" }
        // As tall as the tallest of what a banner adds under its players.
        Item {
            id: extras
            width: parent.width
            height: { let tallest = 24; for (let i = 0; i < children.length; ++i) tallest = Math.max(tallest, children[i].height); return tallest }
            visible: children.length > 0
        }
    }

    SequentialAnimation {
        id: pop
        NumberAnimation { target: banner; property: "scale"; from: 0.8; to: 1.06; duration: 140; easing.type: Easing.OutCubic }
        NumberAnimation { target: banner; property: "scale"; to: 1; duration: 90 }
    }
}
