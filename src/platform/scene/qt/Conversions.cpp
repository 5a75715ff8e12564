/*
 * Turns the game's colours and node values into Qt's types, and walks an item tree parent first.
 */
#include "platform/scene/qt/Conversions.h"

namespace scene
{

QColor ToQt(Tint tint)
{
    // Channels outside 0 to 1 are cut to the range: 1.5 becomes 1 and -0.2 becomes 0.
    const auto unit = [](float channel) { return std::clamp(channel, 0.0f, 1.0f); };
    return QColor::fromRgbF(unit(tint.r), unit(tint.g), unit(tint.b), unit(tint.a));
}

QVariant ToVariant(const Node::Value& value)
{
    struct Converter
    {
        QVariant operator()(bool flag) const { return flag; }
        QVariant operator()(int number) const { return number; }
        QVariant operator()(float number) const { return double{number}; }
        QVariant operator()(const std::string& text) const { return ToQt(text); }
        QVariant operator()(Tint tint) const { return ToQt(tint); }
        // A sprite crosses as the text of its address.
        QVariant operator()(const Sprite& sprite) const { return ToQt(sprite.address()); }
        QVariant operator()(const std::vector<std::string>& texts) const
        {
            QStringList list;
            for (const std::string& text : texts)
                list.push_back(ToQt(text));
            return list;
        }
    };
    return std::visit(Converter(), value);
}

void ForEachItem(QQuickItem* item, const std::function<void(QQuickItem*)>& visitor)
{
    visitor(item);
    // The children are read after the visit, so those the visitor adds are visited too. The list
    // is a copy, so reparenting does not upset the loop, but deleting a sibling still to come
    // would.
    for (QQuickItem* child : item->childItems())
        ForEachItem(child, visitor);
}

}
