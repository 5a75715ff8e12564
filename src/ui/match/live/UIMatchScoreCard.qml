import QtQuick

// The score card of an innings: a toggle for each side, the batting side's score, its batters with how each went,
// the extras, and the bowlers.
Widget {
    id: card

    property bool toggleContainersForSecondInning: true
    property bool hideToggleFirstInning: false
    readonly property real rowHeight: Math.max(24, (card.height - 150) / 12)

    ToggleGroup { id: sides }
    Row {
        id: tabs
        anchors { left: parent.left; top: parent.top }
        spacing: 8
        Repeater {
            model: 2
            Chip {
                objectName: "teamToggles"
                group: sides
                width: Math.min(260, (card.width - 460) / 2)
                Heading { objectName: "teamNames"; anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                          size: 17; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight }
            }
        }
    }

    // The batting side's score with the overs of the innings at the top, and its extras under the batters.
    Widget {
        objectName: "scoreCardTeam"
        anchors.fill: parent
        // Beside the sides' toggles, so that the corner above it stays clear for the match's banners.
        Row {
            id: score
            anchors { left: parent.left; top: parent.top; leftMargin: tabs.width + 2 * Theme.gap }
            spacing: Theme.gap
            Column {
                Figure { objectName: "scoresLabels"; height: 40; size: 32 }
                Label { objectName: "runRateLabel"; height: 20; size: 14; color: Theme.quiet }
            }
        }
        Row {
            y: 76 + batting.height + 4
            height: 26
            spacing: 8
            Caption { textId: "KVO_C_Loc_9895"; height: 26; size: 14; color: Theme.quiet; verticalAlignment: Text.AlignVCenter }
            Figure { objectName: "extrasLabels"; height: 26; size: 18 }
            Label { objectName: "extrasDescLabels"; height: 26; size: 14; color: Theme.quiet; verticalAlignment: Text.AlignVCenter }
        }
    }

    // The innings, with its overs and balls out of the overs it has.
    Label { objectName: "overLabels"; anchors { left: parent.left; leftMargin: score.x + score.width + Theme.gap; top: parent.top; topMargin: 6 }
            size: 15; color: Theme.quiet }

    component Header: Row {
        property var names
        property real nameWidth
        height: 24
        Caption { width: nameWidth; height: 24; size: 14; textId: names[0]; color: Theme.quiet }
        Repeater { model: names.slice(1); Caption { width: 56; height: 24; size: 14; textId: modelData; color: Theme.quiet; horizontalAlignment: Text.AlignRight } }
    }

    Row {
        anchors { fill: parent; topMargin: 76 }
        spacing: Theme.margin

        Column {
            id: batting
            width: (parent.width - Theme.margin) * 0.58
            Header { names: ["KVO_C_Loc_9850", "KVO_C_Loc_9852", "KVO_C_Loc_9853", "KVO_C_Loc_9854", "KVO_C_Loc_9855", "KVO_C_Loc_9894"]; nameWidth: batting.width - 5 * 56 }
            Repeater {
                model: 11
                UIMatchScoreCardRow { objectName: "batters"; width: batting.width; height: card.rowHeight }
            }
        }

        Column {
            id: bowling
            width: (parent.width - Theme.margin) * 0.42
            Header { names: ["KVO_C_Loc_9851", "KVO_C_Loc_9856", "KVO_C_Loc_9857", "KVO_C_Loc_9852", "KVO_C_Loc_9858", "KVO_C_Loc_9896"]; nameWidth: bowling.width - 5 * 56 }
            Repeater {
                model: 8
                UIMatchScoreCardRow { objectName: "bowlers"; width: bowling.width; height: card.rowHeight; bowlerRow: true }
            }
        }
    }
}
