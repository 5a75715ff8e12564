import QtQuick

// A figure on a card's plate: the number, which is the element, over its fixed short name.
Figure {
    property string nameId
    property color ink
    property real u: 1

    width: 44 * u
    height: 24 * u
    horizontalAlignment: Text.AlignHCenter
    size: Math.round(20 * u)
    color: ink

    Caption {
        // As wide as its text, which on the smallest cards is a little wider than the figure.
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
        textId: parent.nameId
        size: 14
        color: Qt.alpha(parent.ink, 0.75)
    }
}
