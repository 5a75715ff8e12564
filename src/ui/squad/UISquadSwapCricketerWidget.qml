import QtQuick

// Which starter makes room: the incoming card on the left, the candidates beside it.
Widget {
    implicitWidth: 900
    implicitHeight: 300

    Motion { objectName: "animator"; defaultState: "Intro"; durations: ({ Intro: 0.2, GenericPopupOutro: 0.12 }) }
    Panel { anchors.fill: parent }
    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        UISquadCricketerWidget { objectName: "swapInCricketer"; width: 120; height: 168 }
        Icon { name: "swap_horiz"; size: 40; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
        Repeater { model: 5; UISquadCricketerWidget { objectName: "cricketers"; width: 120; height: 168 } }
    }
    Button { objectName: "closeButton"; anchors { right: parent.right; top: parent.top; margins: 4 } width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "close" }
}
