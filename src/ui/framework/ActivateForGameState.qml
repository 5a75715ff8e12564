import QtQuick

// Shown only in one game state.
Group {
    readonly property string behaviour: "ActivateForGameState"
    property string gameState: "FrontendState"
}
