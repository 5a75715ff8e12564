import QtQuick

// A developer's command on one target, whose id is typed beside it.
UIMenuButtonEntry {
    implicitWidth: 420

    InputField {
        objectName: "dilemmaIDInput"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 12 }
        width: 120
        digitsOnly: true
        characterLimit: 6
        placeholderId: "KVO_Dev_13"
    }
}
