import QtQuick

// One fielding place: a disc in its zone's colour with the place's number.
Widget {
    id: dot

    property int zone: 0
    property bool selected: false
    property bool dragging: false
    readonly property var zoneColours: [Theme.six, Theme.four, Theme.good]

    width: 40
    height: 40
    z: dragging || selected ? 2 : 1

    Rectangle {
        anchors.centerIn: parent
        width: dot.selected || dot.dragging ? 46 : 36
        height: width
        radius: width / 2
        color: dot.zoneColours[Math.max(0, Math.min(2, dot.zone))]
        border { color: dot.selected ? Theme.gold : Theme.text; width: dot.selected ? 3 : 2 }
        Behavior on width { NumberAnimation { duration: Theme.quick } }
    }

    Figure { objectName: "position"; anchors.centerIn: parent; size: 18; horizontalAlignment: Text.AlignHCenter }

    Rectangle {
        objectName: "outOfPosition"
        x: parent.width - 14; y: -4
        width: 18; height: 18; radius: 9
        color: Theme.bad
        border.color: Theme.night
        Icon { anchors.centerIn: parent; name: "priority_high"; size: 14 }
    }

    PointerArea { objectName: "area"; anchors.fill: parent; anchors.margins: -4 }
}
