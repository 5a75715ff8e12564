import QtQuick

// The batting and the bowling order of the eleven, edited on one page and saved as the player leaves it.
GameScreen {
    id: screen

    NightSky {}

    UIPlayerOrderWidget {
        objectName: "playerOrderWidget"
        anchors.fill: screen.content
    }
}
