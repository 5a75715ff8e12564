import QtQuick

// The round question mark in a screen's header that opens the screen's help page: the dialog that `dialogBoxName`
// names. It looks the same on every screen and stands beside the screen's title, or its tabs where it has none.
UIOpenDialogBoxButton {
    objectName: "helpButton"
    icon: "question_mark"
    iconSize: 24
    implicitHeight: 44
    corner: height / 2
}
