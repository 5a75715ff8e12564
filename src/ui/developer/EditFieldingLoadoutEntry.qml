import QtQuick

// A layout card of the editor, with a button that puts it out of sight.
UIFieldingLoadoutEntry {
    property string behaviour: "EditFieldingLoadoutEntry"

    Button {
        objectName: "removeButton"
        // Beside the aggression's marks, clear of the name.
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 64; bottomMargin: 2 }
        width: 36; height: 36
        kind: "flat"
        icon: "close"
        iconSize: 20
    }
}
