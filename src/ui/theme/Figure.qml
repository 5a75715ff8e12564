import QtQuick

// A number or a short phrase in the broadcast type, as it is written.
Label {
    size: 24
    font.family: Theme.displayFont
    font.bold: true
}
