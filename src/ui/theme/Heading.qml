import QtQuick

Figure {
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.5
}
