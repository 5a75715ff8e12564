import QtQuick

// The round question mark in a screen's header that opens the screen's help page: the dialog that `dialogBoxName`
// names. It stands beside the screen's title, or its tabs where it has none.
HelpMark {
    readonly property string behaviour: "UIOpenDialogBoxButton"
    property string dialogBoxName

    objectName: "helpButton"
}
