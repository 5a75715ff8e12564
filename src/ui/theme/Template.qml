import QtQuick

// A piece of layout that is not shown itself. Code copies it into the template's parent.
Item {
    default property Component content

    visible: false
}
