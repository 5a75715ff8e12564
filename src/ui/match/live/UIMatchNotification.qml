import QtQuick

// The banners, one for each kind in the order of their numbers. Those that hold the play are marked; none repeats, so
// each closes in its time.
Widget {
    id: layer

    component Banner: UIMatchNotificationEntry {
        objectName: "notification"
        anchors.centerIn: parent
    }

    Banner { titleId: "KVO_C_Loc_9870" }                                                         // new bowler
    Banner { titleId: "KVO_C_Loc_9871" }                                                         // new batter
    Banner { titleId: "KVO_C_Loc_9872"; showsPlayer: true; waitUntilComplete: true; duration: 2.5 } // fifty
    Banner { titleId: "KVO_C_Loc_9873"; showsPlayer: true; waitUntilComplete: true; duration: 3 }   // hundred
    Banner { titleId: "KVO_C_Loc_9874"; showsPlayer: true; waitUntilComplete: true; duration: 2.5 } // partnership
    Banner { titleId: "KVO_C_Loc_9875"; duration: 1.5; accent: Theme.quiet }                     // over complete
    Banner { titleId: "KVO_C_Loc_9876"; waitUntilComplete: true; duration: 3.5                    // match complete
        Caption { objectName: "won"; anchors.centerIn: parent; height: 24; size: 20; textId: "KVO_C_Loc_9880"; color: Theme.good }
        Caption { objectName: "lost"; anchors.centerIn: parent; height: 24; size: 20; textId: "KVO_C_Loc_9881"; color: Theme.bad }
        Caption { objectName: "draw"; anchors.centerIn: parent; height: 24; size: 20; textId: "KVO_C_Loc_9882"; color: Theme.gold }
    }
    Banner { titleId: "KVO_C_Loc_9877" }                                                         // second innings
    Banner { titleId: "KVO_C_Loc_9878"; showsPlayer: true; waitUntilComplete: true; duration: 2.5; accent: Theme.bad
        WicketKinds {}
    }
    Banner { titleId: "KVO_C_Loc_9879"; showsPlayer: true; waitUntilComplete: true; duration: 2.5; accent: Theme.good
        WicketKinds {}
    }
    Banner { titleId: "KVO_C_Loc_9883"; waitUntilComplete: true; duration: 2 }                   // innings start
    Banner { titleId: "KVO_C_Loc_9884"; duration: 1.5; accent: Theme.six }                       // six
    Banner { titleId: "KVO_C_Loc_9885"; duration: 1.5; accent: Theme.four }                      // four
    Banner { titleId: "KVO_C_Loc_9886"; showsPlayer: true; waitUntilComplete: true; duration: 3 }  // end of innings
    Banner { titleId: "KVO_C_Loc_9887"; showsPlayer: true; waitUntilComplete: true; duration: 2.5 } // hat-trick

    component WicketKinds: Row {
        anchors.centerIn: parent
        spacing: 8
        Caption { objectName: "wicketBowled"; height: 22; size: 16; textId: "KVO_C_Loc_9823" }
        Caption { objectName: "wicketCaught"; height: 22; size: 16; textId: "KVO_C_Loc_9824" }
        Caption { objectName: "wicketLBW"; height: 22; size: 16; textId: "KVO_C_Loc_9825" }
        Caption { objectName: "wicketRunOut"; height: 22; size: 16; textId: "KVO_C_Loc_9826" }
        Caption { objectName: "wicketStumped"; height: 22; size: 16; textId: "KVO_C_Loc_9827" }
        Caption { objectName: "goldenDuck"; height: 22; size: 16; textId: "KVO_C_Loc_9888"; color: Theme.gold }
    }
}
