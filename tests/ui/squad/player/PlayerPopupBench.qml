import QtQuick

// The squad's popup of a card, alone on a screen.
Item {
    anchors.fill: parent

    UIPlayerDialogBox { objectName: "popup"; visible: false }
}
