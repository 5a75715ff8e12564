import QtQuick

Group {
    id: field

    property alias text: input.text
    property int characterLimit: 0
    property bool digitsOnly: false
    property alias placeholderId: placeholder.textId
    readonly property bool isFocused: input.activeFocus
    signal editingFinished()
    // Return was pressed.
    signal submitted()

    function activate() { input.forceActiveFocus() }

    implicitWidth: 320
    implicitHeight: 56
    onVisibleChanged: if (!visible) input.focus = false

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlCorner
        color: Theme.sunken
        border { color: input.activeFocus ? Theme.gold : Theme.edge; width: input.activeFocus ? 2 : 1 }
    }

    Label { id: placeholder; anchors.fill: input; visible: input.text === ""; size: 18; color: Theme.quiet }

    TextInput {
        id: input

        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        enabled: field.interactable
        clip: true
        color: Theme.text
        selectionColor: Theme.four
        selectByMouse: true
        font { family: Theme.bodyFont; pixelSize: 18 }
        verticalAlignment: Text.AlignVCenter
        maximumLength: field.characterLimit || 1000
        validator: RegularExpressionValidator { regularExpression: field.digitsOnly ? /\d*/ : /.*/ }
        // Tells the window, as a press on any control does.
        TapHandler { onPressedChanged: if (pressed) Scene.pressed(field) }

        onEditingFinished: field.editingFinished()
        onAccepted: field.submitted()
    }
}
