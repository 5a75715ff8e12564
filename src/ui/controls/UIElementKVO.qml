import QtQuick
import QtQuick.Layouts

// While hidden it takes no presses, and no room in a RowLayout or a ColumnLayout.
Group {
    property bool isShown: true

    opacity: isShown ? 1 : 0
    enabled: isShown
    Layout.maximumWidth: isShown ? Infinity : 0
    Layout.maximumHeight: isShown ? Infinity : 0
}
