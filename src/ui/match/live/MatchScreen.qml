import QtQuick

// The match as it is played: the stadium behind, the score and the controls on top, the panels behind the tabs below.
GameScreen {
    id: screen

    readonly property int tabHeight: 72
    readonly property int topHeight: 112

    // Covers the stadium behind every panel but the match's.
    Group {
        objectName: "fullBackground"
        anchors.fill: parent
        Behavior on opacity { NumberAnimation { duration: Theme.motion } }
        Fill { anchors.fill: parent; color: Theme.night; endColor: "#0B1830" }
    }

    // The stadium takes drags, pinches and the wheel on the match panel.
    PointerArea {
        objectName: "pitchInput"
        anchors { fill: parent; topMargin: screen.topHeight; bottomMargin: screen.tabHeight + 110 }
        interactable: matchPanel.opacity > 0
    }

    // The panels

    Group {
        id: body
        anchors { fill: parent; topMargin: screen.topHeight + 8; bottomMargin: screen.tabHeight + 8; leftMargin: Theme.margin; rightMargin: Theme.margin }

        UIMatchScreenMatchPanel { id: matchPanel; objectName: "matchPanel"; anchors.fill: parent }
        UIMatchScreenScorecardPanel { objectName: "scorecardPanel"; anchors.fill: parent }
        UIMatchScreenBattingOrderPanel { objectName: "battingOrderPanel"; anchors.fill: parent }
        UIMatchScreenTacticsPanel { objectName: "battingTacticsPanel"; anchors.fill: parent; headingId: "KVO_C_Loc_9842" }
        UIMatchScreenTacticsPanel { objectName: "bowlingTacticsPanel"; anchors.fill: parent; headingId: "KVO_C_Loc_9843" }
        UIMatchScreenFieldingPanel { objectName: "fieldingPanel"; anchors.fill: parent }
        UIMatchScreenDataPanel { objectName: "dataPanel"; anchors.fill: parent }
    }

    // The top bar

    UIMatchScreenTopBar {
        objectName: "topBar"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        height: screen.topHeight - Theme.gap
    }

    // While play is paused, a quiet word that it is.
    Item { objectName: "pausedContainer"; width: 1; height: 1 }
    Chip {
        objectName: "unPausedContainer"
        anchors { top: parent.top; topMargin: screen.topHeight + 12; horizontalCenter: parent.horizontalCenter }
        interactable: false
        textId: "KVO_C_Loc_9847"
    }

    // The tabs

    Fill {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: screen.tabHeight
        color: "#0C1830"
        endColor: Theme.night
        border.color: Theme.edge

        ToggleGroup { id: tabGroup }

        Row {
            id: tabRow

            anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            readonly property real tabWidth: Math.min(190, (screen.width - 2 * Theme.margin) / 5)

            Repeater {
                // The side that each is offered to: while the user's side bats, while it bowls, or both.
                model: [["sports_cricket", "KVO_C_Loc_9835", "matchTab", "both"], ["list_alt", "KVO_C_Loc_9836", "scorecardTab", "both"],
                        ["format_list_numbered", "KVO_C_Loc_9837", "battingOrderTab", "batting"], ["tune", "KVO_C_Loc_9838", "battingTacticsTab", "batting"],
                        ["tune", "KVO_C_Loc_9839", "bowlingTacticsTab", "bowling"], ["gps_fixed", "KVO_C_Loc_9840", "fieldingTab", "bowling"],
                        ["show_chart", "KVO_C_Loc_9841", "dataTab", "both"]]

                Tab {
                    objectName: "panelToggle"
                    tag: modelData[2]
                    property string side: modelData[3]
                    group: tabGroup
                    // The row is gone before its tabs when the screen is unloaded.
                    width: visible && tabRow ? tabRow.tabWidth : 0
                    height: tabRow ? tabRow.height : 0
                    lineAtTop: true
                    icon: modelData[0]
                    textId: modelData[1]
                }
            }
        }
    }

    // Shown only in a mode: a quick match, a live league match, or its replay.
    Caption { objectName: "quickMatchContainer"; anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.margin; bottomMargin: (screen.tabHeight - 20) / 2 }
            height: 20; size: 14; textId: "KVO_C_Loc_9844"; color: Theme.quiet }
    Caption { objectName: "liveMatchContainer"; anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.margin; bottomMargin: (screen.tabHeight - 20) / 2 }
            height: 20; size: 14; textId: "KVO_C_Loc_9845"; color: Theme.bad }
    Caption { objectName: "liveMatchReplayContainer"; anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.margin; bottomMargin: (screen.tabHeight - 20) / 2 }
            height: 20; size: 14; textId: "KVO_C_Loc_9846"; color: Theme.quiet }

    // The banners, over everything but the tabs, and the toss

    UIMatchNotification {
        objectName: "matchNotification"
        anchors { fill: parent; topMargin: screen.topHeight; bottomMargin: screen.tabHeight }
        compact: matchPanel.opacity < 0.5
    }

    UIMatchIntroWidget { objectName: "introWidget"; anchors.fill: parent }
}
