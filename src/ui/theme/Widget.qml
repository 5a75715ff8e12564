import QtQuick

// The root of a piece of layout that has a class of its own. The names inside it are its own.
Group {
    readonly property bool isWidget: true
}
