import QtQuick

// The over's pips, the batters and bowlers of the sides in play, and the predictor, over the pitch.
Widget {
    id: live

    readonly property int rowHeight: 100

    UIMatchPredictorWidget {
        objectName: "matchPredictor"
        anchors { right: parent.right; top: parent.top }
        width: 320; height: 64
    }

    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: live.rowHeight

        // Each side has its own lists; the pair of the sides batting and bowling shows.
        Item {
            id: batters
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: Math.min(360, parent.width * 0.3)
            UIBatterListWidget { objectName: "homeBatterList"; anchors.fill: parent }
            UIBatterListWidget { objectName: "awayBatterList"; anchors.fill: parent; visible: false }
        }

        Item {
            anchors { left: batters.right; right: bowler.left; top: parent.top; bottom: parent.bottom; leftMargin: Theme.gap; rightMargin: Theme.gap }

            Panel { anchors.fill: parent }
            Caption { objectName: "firstInningsContainer"; anchors { top: parent.top; topMargin: 8; horizontalCenter: parent.horizontalCenter }
height: 20; size: 14; textId: "KVO_C_Loc_9813"; color: Theme.quiet }
            Caption { objectName: "secondInningsContainer"; anchors { top: parent.top; topMargin: 8; horizontalCenter: parent.horizontalCenter }
height: 20; size: 14; textId: "KVO_C_Loc_9814"; color: Theme.quiet }
            // A slot for each ball of the over, and one more for each ball bowled again; more than six shrink to fit.
            Row {
                id: pipRow
                readonly property int shown: {
                    let count = 0
                    for (let i = 0; i < pips.count; ++i)
                        if (pips.itemAt(i) && pips.itemAt(i).visible)
                            ++count
                    return Math.max(count, 1)
                }
                readonly property real pipSize: Math.min(44, (parent.width - 24 - spacing * (shown - 1)) / shown)
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 + (44 - pipSize) / 2 }
                spacing: 10
                Repeater {
                    id: pips
                    model: 12
                    Rectangle {
                        width: pipRow.pipSize; height: width; radius: width / 2
                        color: "#0A1426"
                        border.color: Theme.edge
                        Figure { objectName: "ballPip"; anchors.centerIn: parent; size: pipRow.pipSize < 40 ? 15 : 18; height: 24; color: Theme.text }
                    }
                }
            }
        }

        Item {
            id: bowler
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: Math.min(360, parent.width * 0.3)
            UIBowlerListWidget { objectName: "homeBowlerList"; anchors.fill: parent }
            UIBowlerListWidget { objectName: "awayBowlerList"; anchors.fill: parent; visible: false }
        }
    }
}
