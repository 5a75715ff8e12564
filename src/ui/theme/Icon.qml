import QtQuick

// One of the Material icons, by its name: "home", "shopping_cart".
Text {
    property string name
    property int size: 24

    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
