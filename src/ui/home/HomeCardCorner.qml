import QtQuick

// What a home card's widget shows beside the card's title, at its right end. The widget fills the card's body, which
// begins a title line and a gap below the title's top, so the corner reaches up into the title's line.
Row {
    anchors { right: parent.right; top: parent.top; topMargin: -34 }
    spacing: 6
}
