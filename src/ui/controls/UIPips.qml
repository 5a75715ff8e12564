import QtQuick

// The mark of one page. That of the current page is long as well as gold.
Rectangle {
    property bool isOn

    width: isOn ? 20 : 8
    height: 8
    radius: 4
    color: isOn ? Theme.gold : Qt.alpha(Theme.quiet, 0.5)
    Behavior on width { NumberAnimation { duration: Theme.quick } }
}
