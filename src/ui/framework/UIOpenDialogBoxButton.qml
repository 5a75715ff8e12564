import QtQuick

// Shows the catalogue's dialog of a class.
Button {
    readonly property string behaviour: "UIOpenDialogBoxButton"
    property string dialogBoxName
}
