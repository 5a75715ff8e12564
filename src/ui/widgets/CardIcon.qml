import QtQuick
import Scene

// An icon on a card, by its name, in a room of its own size. A hidden one lays out nothing until it first shows, and
// every icon of the same name and size draws the one line laid out for it: a list's cards, which show and hide their
// marks as they are filled again, lay out no icon anew and run no script for it.
Lettering {
    id: icon

    property alias name: icon.value

    shaped: true
    sharesLayouts: true
    font.family: Theme.iconFont
    horizontalAlignment: Text.AlignHCenter
    color: Theme.text
}
