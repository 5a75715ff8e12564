import QtQuick

// A season's number over its name, for the season-reset information.
Fill {
    property alias numberName: number.objectName
    property alias labelId: caption.textId
    property bool isNext

    implicitWidth: 200
    implicitHeight: 120
    radius: Theme.corner
    color: isNext ? Theme.deepGold : Theme.raised
    endColor: isNext ? Qt.darker(Theme.deepGold, 1.3) : Theme.sunken
    border.color: Theme.edge

    Figure { id: number; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
             size: 56; color: isNext ? Theme.ink : Theme.text }
    Label { id: caption; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            width: parent.width - Theme.gap; size: 16; horizontalAlignment: Text.AlignHCenter
            color: isNext ? Theme.ink : Theme.quiet }
}
