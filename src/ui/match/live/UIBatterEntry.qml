import QtQuick

// A batter in his side's list: the bat marks the striker and the stripe the user's side. His coming in, a change of
// mindset, a four, a six and his wicket each play over the card, one after another.
Widget {
    id: card

    Motion { id: arrive; objectName: "newPlayerAnimator"; durations: ({ NewBowlerIntro: 0.7 }) }
    Rectangle { objectName: "activeBatter"; anchors.fill: parent; radius: 8; color: Qt.alpha(Theme.raised, 0.55); visible: false }
    Rectangle { anchors.fill: parent; radius: 8; color: Theme.gold; opacity: 0.4 * (1 - arrive.at("NewBowlerIntro", 1)) }
    Rectangle { objectName: "playerTeamBatting"; anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 6 }
width: 3; radius: 1; color: Theme.gold; visible: false }

    // A four, a six and his wicket light the card behind his name and figures, and their word stands between the two.
    readonly property var events: [["outAnimation", "outAnimator", "OutBatterMessage", Theme.bad, "KVO_C_Loc_9815"],
                                  ["boundary4Animation", "boundary4Animator", "PlaystyleTaglineChange", Theme.four, "KVO_C_Loc_9816"],
                                  ["boundary6Animation", "boundary6Animator", "PlaystyleTaglineChange", Theme.six, "KVO_C_Loc_9817"]]
    Repeater {
        model: card.events
        Rectangle {
            objectName: modelData[0]
            anchors.fill: parent
            radius: 8
            color: modelData[3]
            visible: false
            readonly property real t: motion.at(modelData[2], 1)
            opacity: 0.6 * Math.min(1, t * 8) * (1 - Math.max(0, t - 0.8) * 5)
            Motion { id: motion; objectName: modelData[1]; durations: ({ [modelData[2]]: 1.3 }) }
        }
    }

    Icon { objectName: "striker"; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
name: "sports_cricket"; size: 18; color: Theme.gold; visible: false }

    Widget {
        objectName: "playerStats"
        anchors { fill: parent; leftMargin: 36; rightMargin: 8 }
        Heading { objectName: "nameLabel"; anchors { left: parent.left; right: parent.right; rightMargin: 92 + mark.width; verticalCenter: parent.verticalCenter }
height: 26; size: 20 }
        Figure { id: runs; objectName: "runs"; anchors { right: balls.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
width: 40; height: 26; size: 22; horizontalAlignment: Text.AlignRight }
        Row {
            id: balls
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 40
            Label { value: "("; height: 20; size: 14; color: Theme.quiet }
            Label { objectName: "ballsPlayed"; height: 20; size: 14; color: Theme.quiet }
            Label { value: ")"; height: 20; size: 14; color: Theme.quiet }
        }
    }
    Item {
        id: mark
        anchors { right: parent.right; rightMargin: 100; verticalCenter: parent.verticalCenter }
        width: Math.max(widest(tags), widest(words), out.visible ? out.implicitWidth : 0); height: 24
        function widest(group) { let w = 0; for (let i = 0; i < group.children.length; ++i) if (group.children[i].visible) w = Math.max(w, group.children[i].width); return w }
        // The mindset he has just been given, for as long as its tag line plays.
        Item {
            id: tags
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            Repeater {
                model: ["KVO_C_Loc_9820", "KVO_C_Loc_9821", "KVO_C_Loc_9822"]
                Rectangle {
                    objectName: "mentality"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: tag.implicitWidth + 16; height: 24; radius: 12
                    color: Qt.alpha(Theme.sky, 0.25)
                    border.color: Theme.sky
                    visible: false
                    readonly property real t: tagMotion.at("PlaystyleTaglineChange", 0)
                    opacity: Math.min(1, 4 * t) * (1 - Math.max(0, t - 0.8) * 5)
                    Motion { id: tagMotion; objectName: "mentalityAnimator"; durations: ({ PlaystyleTaglineChange: 1.6 }) }
                    Label { id: tag; anchors.centerIn: parent; size: 14; textId: modelData; color: Theme.text }
                }
            }
        }
        Item {
            id: words
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            Repeater {
                model: card.events
                Rectangle {
                    objectName: modelData[0]
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: word.implicitWidth + 16; height: 26; radius: 13
                    color: modelData[3]
                    visible: false
                    readonly property real t: wordMotion.at(modelData[2], 1)
                    opacity: Math.min(1, t * 8) * (1 - Math.max(0, t - 0.8) * 5)
                    Motion { id: wordMotion; objectName: modelData[1]; durations: ({ [modelData[2]]: 1.3 }) }
                    Heading { id: word; anchors.centerIn: parent; height: 24; size: 18; textId: modelData[4] }
                }
            }
        }
        Caption { id: out; objectName: "out"; anchors { right: parent.right; verticalCenter: parent.verticalCenter }
height: 24; size: 14; textId: "KVO_C_Loc_9815"; color: Theme.bad; visible: false }
    }
    Rectangle { objectName: "offWhenActive"; anchors.fill: parent; radius: 8; color: Qt.alpha(Theme.night, 0.45); visible: false }
}
