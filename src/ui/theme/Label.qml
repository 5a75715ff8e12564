import QtQuick

// A sentence. Give it `value` or `textId`, never `text`. With a width it shrinks a little and then elides.
Text {
    // May hold the game's markup.
    property string value
    property string textId
    property int size: 16
    property string tappedLink
    signal linkTapped()

    readonly property bool hasMarkup: value.includes("<")
    readonly property int language: textId ? Scene.language : 0
    property string translation

    function translate() { value = translation = Scene.localise(textId) }

    text: hasMarkup ? Scene.styled(value, size) : value
    textFormat: hasMarkup ? Text.StyledText : Text.PlainText
    color: Theme.text
    linkColor: Theme.sky
    font.family: Theme.bodyFont
    font.pixelSize: size
    fontSizeMode: wrapMode === Text.NoWrap && !hasMarkup ? Text.HorizontalFit : Text.FixedSize
    // No text shrinks under 14; one that does not fit then elides.
    minimumPixelSize: Math.min(size, Math.max(14, size * 0.7))
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter

    onTextIdChanged: if (textId) translate()
    onLanguageChanged: if (textId && value === translation) translate()
    onLinkActivated: link => { tappedLink = link; linkTapped() }
}
