import QtQuick

// One colour of a chart's list, such as the line colours by side.
Item {
    property color color
    visible: false
}
