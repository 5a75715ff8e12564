import QtQuick

GameScreen {
    NightSky {}
    Button { objectName: "button"; x: 24; y: 560; kind: "flat" }
}
