import QtQuick

// A club's season in the league: its place, its matches and its latest results, each marked by a letter too.
Widget {
    property int scoreResultEntryCount: 5

    implicitWidth: 320
    implicitHeight: 64

    Figure { objectName: "positionLabel"; width: 64; size: 30; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
    Column {
        anchors { left: parent.left; leftMargin: 72; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 4

        Row {
            spacing: 10

            Caption { objectName: "matchesPlayedFixtureLabel"; size: 14 }
            Label { objectName: "matchesPlayedLabel"; size: 14; color: Theme.quiet }
        }
        Row {
            objectName: "scoreResultGrid"
            spacing: 4

            Template {
                Rectangle {
                    property int result: 3

                    width: 24; height: 24; radius: 12
                    color: result === 2 ? Theme.good : result === 0 ? Theme.bad : result === 1 ? Theme.quiet : Theme.sunken
                    border.color: Theme.edge

                    Figure { anchors.centerIn: parent; size: 14; color: Theme.ink
                             textId: parent.result === 2 ? "KVO_Home_91" : parent.result === 0 ? "KVO_Home_93" : parent.result === 1 ? "KVO_Home_92" : "" }
                }
            }
        }
    }
}
