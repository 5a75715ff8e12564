import QtQuick

// A screen that is yet to be built: its name, and a word that it is coming. The title screen has the look of the
// splash and the loading screen that come before and after it.
GameScreen {
    id: screen

    property bool isTitle

    NightSky {}

    Panel {
        visible: !screen.isTitle
        anchors.centerIn: column
        width: column.width + 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.margin
    }

    Column {
        id: column

        anchors.centerIn: screen.isTitle ? parent : screen.content
        width: Math.min(screen.content.width, screen.isTitle ? 520 : 592)
        spacing: Theme.gap

        Heading {
            objectName: "screenName"
            width: parent.width
            size: screen.isTitle ? 84 : 40
            horizontalAlignment: Text.AlignHCenter
        }
        Paragraph {
            objectName: "note"
            width: parent.width
            visible: value !== ""
            color: Theme.quiet
            size: screen.isTitle ? 20 : 16
            horizontalAlignment: Text.AlignHCenter
            value: "This part of the game is still being built."
        }
        Button {
            objectName: "actionButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            kind: "primary"
            visible: false
        }
    }
}
