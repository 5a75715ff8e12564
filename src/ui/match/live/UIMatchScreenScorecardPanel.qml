import QtQuick

// The score card of an innings, with the match's result once it is over.
Widget {
    id: panel

    Panel { anchors.fill: parent }

    UIMatchScoreCard {
        objectName: "scoreCard"
        anchors { fill: parent; margins: Theme.gap; bottomMargin: Theme.gap + 22 }
        hideToggleFirstInning: true
    }
    Label { objectName: "resultLabel"; anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
width: 520; height: 20; size: 15; color: Theme.gold; horizontalAlignment: Text.AlignRight }

    Label { objectName: "scorecardEmpty"; anchors.centerIn: parent; width: 420; height: 24; horizontalAlignment: Text.AlignHCenter; textId: "KVO_C_Loc_9859"; color: Theme.quiet }
}
