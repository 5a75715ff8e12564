import QtQuick

// One position's cricketers: its heading with the rating's sort, over a grid that makes only the rows in view. It
// asks for the height of its rows, so that lists stacked in a column share the room by what they hold.
Widget {
    id: list

    default property alias entry: cells.entry
    property alias titleId: title.textId
    property alias cellWidth: cells.cellWidth
    property alias cellHeight: cells.cellHeight
    property alias spacing: cells.spacing
    property bool showsHeader: true
    // False where the screen sorts the rows itself.
    property bool showsSorts: true
    readonly property bool hasTemplate: cells.entry !== null
    readonly property real wantedHeight: (showsHeader ? header.height : 0) + cells.contentHeight

    implicitWidth: 640
    implicitHeight: wantedHeight

    Item {
        id: header

        visible: list.showsHeader
        width: parent.width
        height: list.showsHeader ? Theme.touch + 8 : 0

        Heading {
            id: title

            anchors { left: parent.left; right: sorts.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            size: 20
        }
        Row {
            id: sorts

            visible: list.showsSorts
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 8

            ToggleGroup { id: sortGroup }
            ToggleSortContainer { objectName: "toggles"; textId: "KVO_C_Loc_89"; group: sortGroup; isOn: true }
        }
    }
    RecyclingGrid {
        id: cells

        objectName: "cells"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        cellHeight: 84
    }
}
