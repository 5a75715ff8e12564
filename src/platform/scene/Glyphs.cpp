#include "platform/scene/Glyphs.h"

#include "platform/scene/qt/Conversions.h"

#include <QQuickWindow>
#include <QRawFont>
#include <QtQuick/private/qquicktext_p.h>

#include <map>
#include <set>
#include <tuple>

namespace scene
{

namespace
{

/// What sets a face's cache apart. The native renderer, which no layout asks for, keeps one for each size too.
using FaceKey = std::tuple<QString, int, int, int, int>;

FaceKey KeyOf(const QQuickText& text)
{
    const QFont font = text.font();
    const bool isNative = text.renderType() == QQuickText::NativeRendering;
    return {font.family(), font.weight(), font.style(), static_cast<int>(text.renderType()),
            isNative ? font.pixelSize() : 0};
}

struct Face
{
    const QQuickText* shown = nullptr;
    /// What its texts hold now, each once.
    QStringList texts;
    /// Whether a text of the face is written in capitals or in small letters whatever it holds: the glyphs that it
    /// draws are those of the other case.
    bool upper = false, lower = false;
};

/// The text in the case that the face's texts may write it in, as well as it is.
QString InCasesOf(const Face& face, const QString& text)
{
    QString cases = text;
    if (face.upper)
        cases += text.toUpper();
    if (face.lower)
        cases += text.toLower();
    return cases;
}

}

int WarmGlyphs(const Node& root, std::string_view characters, const std::vector<std::string>& words)
{
    QQuickItem* top = root.item();
    if (!top || !top->window())
        return 0;
    std::map<FaceKey, Face> faces;
    ForEachItem(top, [&](QQuickItem* item) {
        if (const auto* text = qobject_cast<const QQuickText*>(item))
        {
            Face& face = faces.try_emplace(KeyOf(*text), Face{text, {}}).first->second;
            if (!text->text().isEmpty() && !face.texts.contains(text->text()))
                face.texts.append(text->text());
            const QFont::Capitalization capitals = text->font().capitalization();
            face.upper |= capitals == QFont::AllUppercase || capitals == QFont::SmallCaps;
            face.lower |= capitals == QFont::AllLowercase;
        }
    });
    const QString given = QString::fromUtf8(characters.data(), static_cast<qsizetype>(characters.size()));

    QQuickWindow* window = top->window();
    auto* holder = new QObject(window);
    for (const auto& [key, face] : faces)
    {
        // Each glyph as itself, without the spacing that the text shown may ask for. The capitals or small letters that
        // it may ask for are drawn as characters of their own.
        const QFont& shown = face.shown->font();
        QFont font(shown.family());
        font.setWeight(shown.weight());
        font.setStyle(shown.style());
        font.setPixelSize(std::max(shown.pixelSize(), 1));
        const QRawFont raw = QRawFont::fromFont(font);
        std::set<char32_t> wanted;
        for (const uint code : InCasesOf(face, given).toUcs4())
            if (code > U' ')
                wanted.insert(code);
        QString drawn;
        size_t supported = 0;
        for (const char32_t character : wanted)
            if (raw.supportsCharacter(static_cast<uint>(character)))
            {
                drawn += QString::fromUcs4(&character, 1);
                ++supported;
            }
        // A face that lacks most of the characters is one of symbols, such as icons, whose glyphs stand for words
        // and not for letters: it draws the texts that it shows now, and none of the characters or words.
        if (supported * 2 < wanted.size())
            drawn.clear();
        else
            for (const std::string& word : words)
                drawn += ' ' + InCasesOf(face, QString::fromStdString(word));
        drawn += ' ' + InCasesOf(face, face.texts.join(' '));
        if (drawn.trimmed().isEmpty())
            continue;
        auto* text = new QQuickText();
        text->setParent(holder);
        text->setObjectName("warmedGlyphs");
        text->setFont(font);
        text->setRenderType(face.shown->renderType());
        text->setTextFormat(QQuickText::PlainText);
        text->setText(drawn);
        text->setParentItem(window->contentItem());
        // Wholly outside the window, so that no frame shows it.
        text->setPosition(QPointF(-4.0 * window->width() - text->implicitWidth(), 0));
    }
    const int warmed = static_cast<int>(holder->children().size());
    QObject::connect(window, &QQuickWindow::afterRendering, holder, &QObject::deleteLater, Qt::SingleShotConnection);
    return warmed;
}

}
