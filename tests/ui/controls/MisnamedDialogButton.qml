import QtQuick

// A button for a dialog that the game does not have.
UIOpenDialogBoxButton { dialogBoxName: "UINoSuchDialogBox" }
