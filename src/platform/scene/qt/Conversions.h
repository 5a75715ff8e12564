/*
 * Small conversions between the game's text, geometry and nodes and their Qt counterparts, shared
 * by the Qt side of the scene.
 */
#pragma once

#include "platform/scene/Node.h"

#include <QColor>
#include <QQuickItem>

namespace scene
{

inline QString ToQt(std::string_view text)
{
    // The length is passed on, so the text needs no terminating zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline Point FromQt(QPointF point)
{
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

inline Rect FromQt(const QRectF& rect)
{
    const Point corner = FromQt(rect.topLeft());
    return {corner.x, corner.y, static_cast<float>(rect.width()), static_cast<float>(rect.height())};
}

inline Node NodeOf(QQuickItem* item)
{
    // A null item gives an empty node rather than a node holding a null.
    return item ? Node(std::vector{item}) : Node();
}

QColor ToQt(Tint tint);
QVariant ToVariant(const Node::Value& value);

/// Visits an item and then everything below it.
void ForEachItem(QQuickItem* item, const std::function<void(QQuickItem*)>& visitor);

}
