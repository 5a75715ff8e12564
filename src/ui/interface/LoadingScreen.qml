import QtQuick

GameScreen {
    NightSky {}

    Column {
        anchors.centerIn: parent
        spacing: Theme.margin

        Heading { width: 520; value: "Zembrolt"; size: 84; horizontalAlignment: Text.AlignHCenter }
        Slider { objectName: "loadingSlider"; width: 520; interactable: false; color: Theme.gold }
        Label { objectName: "loadingLabel"; width: 520; size: 20; horizontalAlignment: Text.AlignHCenter }
    }

    Label {
        objectName: "userIDLabel"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        color: Theme.quiet
    }
}
