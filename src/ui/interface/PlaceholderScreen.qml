import QtQuick

// A screen that is yet to be built: its name, and a word that it is coming.
GameScreen {
    id: screen

    NightSky {}

    Panel {
        anchors.centerIn: column
        width: column.width + 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.margin
    }

    Column {
        id: column

        anchors.centerIn: screen.content
        width: Math.min(screen.content.width, 592)
        spacing: Theme.gap

        Heading {
            objectName: "screenName"
            width: parent.width
            size: 40
            horizontalAlignment: Text.AlignHCenter
        }
        Paragraph {
            objectName: "note"
            width: parent.width
            visible: value !== ""
            color: Theme.quiet
            size: 16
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
