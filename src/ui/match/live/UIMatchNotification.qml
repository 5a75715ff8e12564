import QtQuick

// The banners, one for each kind in the order of their numbers. Those that hold the play are marked; none repeats, so
// each closes in its time.
Widget {
    id: layer

    // Over a panel other than the pitch the banners stand at its top right, one line high.
    property bool compact: false

    component Banner: UIMatchNotificationEntry {
        objectName: "notification"
        compact: parent ? parent.compact === true : false
        anchors.centerIn: compact ? undefined : parent
        anchors.right: compact ? parent.right : undefined
        anchors.top: compact ? parent.top : undefined
        anchors.rightMargin: Theme.margin
        anchors.topMargin: 6
    }

    Banner { titleId: "KVO_C_Loc_9870" }                                                         // new bowler
    Banner { titleId: "KVO_C_Loc_9871" }                                                         // new batter
    Banner { titleId: "KVO_C_Loc_9872"; players: 1; waitUntilComplete: true; duration: 2.5 }     // fifty
    Banner { titleId: "KVO_C_Loc_9873"; players: 1; waitUntilComplete: true; duration: 3 }       // hundred
    Banner { titleId: "KVO_C_Loc_9874"; players: 2; waitUntilComplete: true; duration: 2.5 }     // partnership
    Banner { titleId: "KVO_C_Loc_9875"; duration: 1.5; accent: Theme.quiet                       // over complete
        Widget {
            objectName: "teamEntries"
            anchors.centerIn: parent
            width: overScore.width; height: 30
            Row {
                id: overScore
                spacing: 8
                Figure { objectName: "runsLabels"; height: 30; size: 24 }
                Figure { objectName: "runsWicketSeparatorLabel"; height: 30; size: 24; color: Theme.quiet; visible: value !== "" }
                Figure { objectName: "wicketsLabels"; height: 30; size: 24 }
                Label { objectName: "oversBracesLabels"; height: 30; size: 16; color: Theme.quiet }
            }
        }
    }
    Banner { titleId: "KVO_C_Loc_9876"; waitUntilComplete: true; duration: 3.5                    // match complete
        Caption { objectName: "wonContainers"; anchors.centerIn: parent; height: 24; size: 20; textId: "KVO_C_Loc_9880"; color: Theme.good }
        Caption { objectName: "lostContainers"; anchors.centerIn: parent; height: 24; size: 20; textId: "KVO_C_Loc_9881"; color: Theme.bad }
        Caption { objectName: "drawContainers"; anchors.centerIn: parent; height: 24; size: 20; textId: "KVO_C_Loc_9882"; color: Theme.gold }
    }
    Banner { titleId: "KVO_C_Loc_9877" }                                                         // second innings
    Banner { titleId: "KVO_C_Loc_9878"; players: 1; waitUntilComplete: true; duration: 2.5; accent: Theme.bad
        WicketKinds {}
    }
    Banner { titleId: "KVO_C_Loc_9879"; players: 1; waitUntilComplete: true; duration: 2.5; accent: Theme.good
        WicketKinds {}
    }
    Banner { titleId: "KVO_C_Loc_9883"; waitUntilComplete: true; duration: 2 }                   // innings start
    Banner { titleId: "KVO_C_Loc_9884"; duration: 1.5; accent: Theme.six }                       // six
    Banner { titleId: "KVO_C_Loc_9885"; duration: 1.5; accent: Theme.four }                      // four
    Banner { titleId: "KVO_C_Loc_9886"; waitUntilComplete: true; duration: 3                        // end of innings
        Row {
            anchors.centerIn: parent
            spacing: 12
            // Either side's name in the banner's own ink, which reads on its dark panel.
            Widget { objectName: "teamsData"; width: side.width; height: 40
                property color playerColor: Theme.text; property color opponentColor: Theme.text
                Heading { id: side; objectName: "teamName"; height: 40; size: 22 } }
            Widget {
                objectName: "teamResults"
                width: innings.width; height: 40
                Row {
                    id: innings
                    spacing: 12
                    Figure { objectName: "scoreLabel"; height: 40; size: 32 }
                    Label { objectName: "oversLabel"; height: 40; size: 16; color: Theme.quiet }
                    Label { objectName: "runRateLabel"; height: 40; size: 16; color: Theme.quiet }
                }
            }
        }
    }
    Banner { titleId: "KVO_C_Loc_9887"; players: 1; asBowler: true; waitUntilComplete: true; duration: 2.5 } // hat-trick

    component WicketKinds: Row {
        anchors.centerIn: parent
        spacing: 8
        Caption { objectName: "containersWicketBowled"; height: 22; size: 16; textId: "KVO_C_Loc_9823" }
        Caption { objectName: "containersWicketOut"; height: 22; size: 16; textId: "KVO_C_Loc_9824" }
        Caption { objectName: "containersWicketLBW"; height: 22; size: 16; textId: "KVO_C_Loc_9825" }
        Caption { objectName: "containersWicketRunOut"; height: 22; size: 16; textId: "KVO_C_Loc_9826" }
        Caption { objectName: "containersWicketStumped"; height: 22; size: 16; textId: "KVO_C_Loc_9827" }
        Caption { objectName: "containersGoldenDuck"; height: 22; size: 16; textId: "KVO_C_Loc_9888"; color: Theme.gold }
    }
}
