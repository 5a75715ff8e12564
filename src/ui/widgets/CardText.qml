import QtQuick
import Scene

// A line on a card in the broadcast type. Code sets its value and the card's colours reach it without a binding, so
// that a card filled again as a list scrolls runs no script.
Lettering {
    color: Theme.text
    linkColor: Theme.sky
    font.family: Theme.displayFont
    font.bold: true
    size: 24
}
