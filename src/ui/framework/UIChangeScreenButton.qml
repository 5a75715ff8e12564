import QtQuick

// Goes to a screen, from which the back button returns.
Button {
    readonly property string behaviour: "UIChangeScreenButton"
    property string screenName
}
