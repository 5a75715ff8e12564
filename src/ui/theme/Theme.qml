pragma Singleton
import QtQuick

// A floodlit night match, as a sports broadcast would show it. Layouts take every colour, font and measure from here.
QtObject {
    readonly property color night: "#07101F"
    readonly property color panelTop: "#1A2C48"
    readonly property color panelBottom: "#111E33"
    // A row or a chip that lies on a panel.
    readonly property color raised: "#22385A"
    // A track or a field that is sunk into a panel.
    readonly property color sunken: "#0A1426"
    readonly property color edge: "#26FFFFFF"
    readonly property color veil: "#C8030812"

    readonly property color text: "#F4F7FB"
    readonly property color quiet: "#9DB0CB"
    // For text on gold and on other light grounds.
    readonly property color ink: "#1B1503"

    // For the one main action of a screen.
    readonly property color gold: "#FFD04A"
    readonly property color deepGold: "#F5A814"
    readonly property color good: "#35D08A"
    readonly property color bad: "#FF5D5D"
    readonly property color four: "#1F7BE0"
    readonly property color six: "#8B4BE8"
    readonly property color sky: "#44A6FF"

    readonly property string displayFont: "Roboto Condensed"
    readonly property string bodyFont: "Inter"
    readonly property string iconFont: "Material Icons"

    readonly property int margin: 24
    readonly property int gap: 16
    readonly property int corner: 14
    readonly property int controlCorner: 10
    readonly property int touch: 48
    readonly property int barHeight: 72

    // In milliseconds.
    readonly property int quick: 90
    readonly property int motion: 200

    function easeOut(t) { return 1 - Math.pow(1 - t, 3) }
    function overshoot(t) { return 1 + 2.7 * Math.pow(t - 1, 3) + 1.7 * Math.pow(t - 1, 2) }
}
