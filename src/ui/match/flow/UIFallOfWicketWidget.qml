import QtQuick

// The wickets of an innings in the order they fell: the score, and the over in brackets.
Widget {
    implicitWidth: 420
    implicitHeight: list.implicitHeight

    Column {
        id: list
        objectName: "container"
        width: parent.width
        spacing: 4

        Caption { textId: "KVO_C_Loc_9718"; height: 20 }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: 10
                Widget {
                    objectName: "entries"
                    width: 96; height: 26
                    Rectangle { anchors.fill: parent; radius: 6; color: Theme.raised }
                    Row {
                        anchors.centerIn: parent
                        spacing: 4
                        Figure { objectName: "scoreLabel"; size: 16 }
                        Label { objectName: "overLabel"; size: 14; color: Theme.quiet }
                    }
                }
            }
        }
    }
}
