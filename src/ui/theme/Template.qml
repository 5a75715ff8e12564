import QtQuick

// A piece of layout that is not shown itself. Code copies it into the template's parent.
Item {
    default property Component content
    readonly property bool isTemplate: true

    visible: false
}
