import QtQuick

// A button for a class of the game's that is a screen and no dialog, clear of the bars.
UIOpenDialogBoxButton { dialogBoxName: "SquadScreen"; anchors.centerIn: parent }
