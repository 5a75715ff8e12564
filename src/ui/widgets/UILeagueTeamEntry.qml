import QtQuick
import QtQuick.Layouts

// One row of the league table: the place on its play-off colour, the club, and its played, won, drawn, lost, net run
// rate and points. The club's own row is edged in gold; a tap on another club compares the two.
Widget {
    id: row

    // The latest results beside the figures, newest first; none where the table has no room for them.
    property int matchHistoryCount: 0
    // The width of each figure's column; a narrow table gives its clubs' names the room.
    property real figureWidth: 48

    implicitWidth: 600
    implicitHeight: 52

    component Cell: Figure {
        property real share: row.figureWidth
        size: 18
        horizontalAlignment: Text.AlignHCenter
        Layout.preferredWidth: share
    }

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }
    Rectangle {
        objectName: "playerEntryContainerArray"
        anchors.fill: parent
        radius: Theme.controlCorner
        color: "transparent"
        border.color: Theme.gold
        border.width: 2
        visible: false
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 8; rightMargin: Theme.gap }
        spacing: 8

        Fill {
            objectName: "playoffBacking"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 36
            radius: 8
            Figure { objectName: "positionLabel"; anchors.centerIn: parent; size: 20; color: Theme.ink }
        }
        Item {
            Layout.preferredWidth: 16
            Layout.fillHeight: true
            Item { objectName: "positionChangedObjects" }
            Icon { objectName: "positionChangedObjects"; anchors.centerIn: parent; name: "arrow_drop_up"; size: 22
                   color: Theme.good; visible: false }
            Icon { objectName: "positionChangedObjects"; anchors.centerIn: parent; name: "arrow_drop_down"; size: 22
                   color: Theme.bad; visible: false }
        }
        UITeamCompactName {
            objectName: "teamData"
            size: 18
            Layout.fillWidth: true
            Layout.preferredHeight: 32
            Pressable { objectName: "actionButton"; anchors.fill: parent }
        }
        Cell { objectName: "playedLabel" }
        Cell { objectName: "winsLabel" }
        Cell { objectName: "drawsLabel" }
        Cell { objectName: "lossesLabel" }
        Cell { objectName: "netRunRateLabel"; share: row.figureWidth * 1.5; size: 15; color: Theme.quiet }
        Row {
            spacing: 4
            visible: row.matchHistoryCount > 0
            Layout.preferredWidth: row.matchHistoryCount * 26

            Repeater {
                model: row.matchHistoryCount

                Rectangle {
                    objectName: "matchHistory"
                    property int result: -1

                    width: 22; height: 22; radius: 11
                    color: result === 2 ? Theme.good : result === 0 ? Theme.bad : result === 1 ? Theme.quiet : "transparent"
                    border.color: Theme.edge
                    Figure { anchors.centerIn: parent; size: 14; color: Theme.ink
                             textId: parent.result === 2 ? "KVO_Home_91" : parent.result === 0 ? "KVO_Home_93" : parent.result === 1 ? "KVO_Home_92" : "" }
                }
            }
        }
        Cell { objectName: "pointsLabel"; size: 22; color: Theme.gold }
    }
    Rectangle {
        objectName: "bracketBacking"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; topMargin: 8; bottomMargin: 8 }
        width: 3; radius: 1.5
    }
    Item { objectName: "guaranteedPromotionContainer"; visible: false }
}
