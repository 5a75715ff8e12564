import QtQuick

// A button for a dialog that the game does not have, clear of the bars.
UIOpenDialogBoxButton { dialogBoxName: "UINoSuchDialogBox"; anchors.centerIn: parent }
