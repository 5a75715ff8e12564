import QtQuick

Chip {
    readonly property bool isWidget: true

    trailingRoom: 18

    component Arrow: Icon {
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        size: 18
        color: Theme.gold
    }

    Arrow { objectName: "ascending"; name: "arrow_upward" }
    Arrow { objectName: "descending"; name: "arrow_downward" }
}
