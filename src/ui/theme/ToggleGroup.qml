import QtQuick

// Toggles that name one group are on one at a time.
QtObject {
    property bool allowSwitchOff: false
    property Item current
}
