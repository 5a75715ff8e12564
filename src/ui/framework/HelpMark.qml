import QtQuick

// The round question mark that opens a page of help, the same on every screen.
Button {
    icon: "question_mark"
    iconSize: 24
    implicitHeight: 44
    corner: height / 2
}
