#include "platform/scene/Node.h"

#include "platform/scene/Behaviour.h"
#include "platform/scene/Window.h"
#include "platform/scene/qt/Attachments.h"
#include "platform/scene/qt/Conversions.h"

#include <QColor>
#include <QJSValue>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace scene
{

struct Node::Items
{
    std::vector<QPointer<QQuickItem>> list;
};

namespace
{

using ItemList = std::vector<QQuickItem*>;

/// Whether each type of element is a widget, whose insides a lookup by name does not enter. Asked of every element
/// that a lookup passes, and a card has hundreds, so it is kept by type until the types go with their window.
std::unordered_map<const QMetaObject*, bool> gIsWidget;

bool IsWidget(const QQuickItem* item)
{
    const QMetaObject* type = item->metaObject();
    const auto [known, added] = gIsWidget.try_emplace(type, false);
    if (added)
        known->second = type->indexOfProperty("isWidget") >= 0;
    return known->second;
}

/// Without a copy of the name.
bool IsNamed(const QQuickItem* item, const QString& name)
{
    const QObjectPrivate::ExtraData* extra = QObjectPrivate::get(item)->extraData;
    return extra && extra->objectName.valueBypassingBindings() == name;
}

void FindInWidget(QQuickItem* parent, const QString& name, ItemList& found)
{
    // Every handle of a widget walks its layout, so the children are read in place rather than copied.
    for (QQuickItem* child : std::as_const(QQuickItemPrivate::get(parent)->childItems))
    {
        if (IsNamed(child, name))
        {
            Attachments::Of(child).isBound = true;
            found.push_back(child);
        }
        if (!QQuickItemPrivate::get(child)->childItems.isEmpty() && !IsWidget(child))
            FindInWidget(child, name, found);
    }
}

void ReportMissing(const QQuickItem* item, const char* member)
{
    qWarning("%s (%s) has no %s", qUtf8Printable(item->objectName()), item->metaObject()->className(), member);
}

QVariant Read(const QQuickItem* item, const char* property)
{
    if (item && item->metaObject()->indexOfProperty(property) < 0)
        ReportMissing(item, property);
    return item ? item->property(property) : QVariant();
}

/// Reads the property into a value of its own type, as `QMetaProperty::read` would but without a variant around it,
/// and compares that with the value to write.
template <class T>
bool ReadsAs(QQuickItem* item, const QMetaProperty& property, const QVariant& value)
{
    T held{};
    // A type may hand back a variant of its own instead, and say so by the status.
    QVariant handed;
    int status = -1;
    void* arguments[] = {&held, &handed, &status};
    QMetaObject::metacall(item, QMetaObject::ReadProperty, property.propertyIndex(), arguments);
    if (status != -1)
        return handed == value;
    // Or point at what it holds.
    return *static_cast<const T*>(arguments[0]) == *static_cast<const T*>(value.constData());
}

/// A list's fill asks this of hundreds of values a frame, nearly all of them new, so the common types are read and
/// compared as themselves.
bool ReadsTheSame(QQuickItem* item, const QMetaProperty& property, const QVariant& value)
{
    const QMetaType type = property.metaType();
    if (type == value.metaType())
        switch (type.id())
        {
        case QMetaType::QString:
            return ReadsAs<QString>(item, property, value);
        case QMetaType::Bool:
            return ReadsAs<bool>(item, property, value);
        case QMetaType::Int:
            return ReadsAs<int>(item, property, value);
        case QMetaType::Double:
            return ReadsAs<double>(item, property, value);
        case QMetaType::QColor:
            return ReadsAs<QColor>(item, property, value);
        default:
            break;
        }
    // A text that reads as the same number or flag may be spelt otherwise than the value would be written: "0.50"
    // for 0.5, or "1" for true. It is compared with the value as written.
    if (type.id() == QMetaType::QString)
    {
        QVariant written = value;
        return written.convert(type) && ReadsAs<QString>(item, property, written);
    }
    return property.read(item) == value;
}

/// Whether a write of the value would change nothing, so that it is left alone. A screen gives its labels the same
/// texts every frame, and each text written to the layout is a new string of its script engine, which stays until the
/// engine next collects its garbage. A `var` is written all the same, because a list written to one is a new list
/// that its listeners may fill again from, and so is a property that a binding of its own would give up. So are the
/// ones that read otherwise than they were written: `visible` and `enabled` read as off under an ancestor that is
/// off, and a width or height that reads as the element's own size is fixed only once written.
bool Holds(QQuickItem* item, const QMetaProperty& property, const QVariant& value)
{
    static const std::array<int, 4> kReadOtherwise = [] {
        const QMetaObject& type = QQuickItem::staticMetaObject;
        return std::array{type.indexOfProperty("visible"), type.indexOfProperty("enabled"),
                          type.indexOfProperty("width"), type.indexOfProperty("height")};
    }();
    const QMetaType type = property.metaType();
    if (type == QMetaType::fromType<QVariant>() || type == QMetaType::fromType<QJSValue>() ||
        std::ranges::find(kReadOtherwise, property.propertyIndex()) != kReadOtherwise.end() ||
        (property.isBindable() && property.bindable(item).hasBinding()))
        return false;
    return ReadsTheSame(item, property, value);
}

QMetaMethod SignalOf(const QQuickItem* item, const char* name)
{
    const QMetaObject* type = item->metaObject();
    if (const int property = type->indexOfProperty(name); property >= 0)
        return type->property(property).notifySignal();
    return type->method(type->indexOfSignal(QByteArray(name).append("()")));
}

void Polish(QQuickItem* item)
{
    // Sizes pass up from the children, and then places pass down to them.
    item->ensurePolished();
    for (QQuickItem* child : item->childItems())
        if (child->isVisible())
            Polish(child);
    item->ensurePolished();
}

}

Node::Node(const Behaviour* owner, std::string_view name) : Node(owner->node.Find(name)) {}

Node::Node(const ItemList& items)
{
    if (!items.empty())
        mItems = std::make_shared<Items>(Items{{items.begin(), items.end()}});
}

ItemList Node::items() const
{
    ItemList alive;
    if (mItems)
        for (QQuickItem* each : mItems->list)
            if (each && !Attachments::IsDestroyed(each))
                alive.push_back(each);
    return alive;
}

QQuickItem* Node::item() const
{
    if (mItems)
        for (QQuickItem* each : mItems->list)
            if (each && !Attachments::IsDestroyed(each))
                return each;
    return nullptr;
}

std::vector<Node> Node::Each() const
{
    std::vector<Node> nodes;
    for (QQuickItem* each : items())
        nodes.push_back(NodeOf(each));
    return nodes;
}

std::string Node::name() const
{
    return item() ? item()->objectName().toStdString() : "";
}

std::string Node::GetPath() const
{
    const std::string above = parent() ? parent().GetPath() : "";
    return above.empty() || name().empty() ? above + name() : above + "/" + name();
}

Node Node::parent() const
{
    return NodeOf(item() ? item()->parentItem() : nullptr);
}

std::vector<Node> Node::children() const
{
    const auto list = item() ? item()->childItems() : QList<QQuickItem*>();
    return Node(ItemList(list.begin(), list.end())).Each();
}

Node Node::Find(std::string_view name) const
{
    ItemList found;
    for (QQuickItem* each : items())
        FindInWidget(each, ToQt(name), found);
    return Node(found);
}

Node Node::FindDeep(std::string_view path) const
{
    const size_t slash = path.find('/');
    const QString name = ToQt(path.substr(0, slash));
    ItemList found;
    for (QQuickItem* root : items())
        ForEachItem(root, [&](QQuickItem* each) {
            if (each != root && (each->objectName() == name || each->property("tag").toString() == name))
                found.push_back(each);
        });
    return slash == path.npos ? Node(found) : Node(found).FindDeep(path.substr(slash + 1));
}

void Node::SetParent(const Node& parent) const
{
    for (QQuickItem* each : parent ? items() : ItemList())
    {
        each->setParentItem(parent.item());
        each->setParent(parent.item());
    }
}

int Node::siblingIndex() const
{
    return parent() ? static_cast<int>(parent().item()->childItems().indexOf(item())) : 0;
}

void Node::SetSiblingIndex(int index) const
{
    if (!parent())
        return;
    auto others = parent().item()->childItems();
    others.removeOne(item());
    if (index < others.size() && !others.empty())
        item()->stackBefore(others[std::max(index, 0)]);
    else if (!others.empty())
        item()->stackAfter(others.back());
}

void Node::SetAsLastSibling() const
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::Destroy() const
{
    for (QQuickItem* each : items())
        Attachments::Destroy(each);
}

void Node::SetActive(bool isActive) const
{
    // Walked in place, as `Set` does.
    const std::shared_ptr<const Items> held = mItems;
    if (held)
        for (QQuickItem* each : held->list)
            if (each && !Attachments::IsDestroyed(each))
                each->setVisible(isActive);
}

void Node::SetActive(bool isActive, int index) const
{
    // A card shows one of its icons by index on every fill, so the elements are walked in place, as `Set` does. The
    // index counts the elements alive before the first change.
    const std::shared_ptr<const Items> held = mItems;
    if (!held)
        return;
    const auto alive = [](const QQuickItem* each) { return each && !Attachments::IsDestroyed(each); };
    QQuickItem* chosen = nullptr;
    int at = 0;
    for (QQuickItem* each : held->list)
        if (alive(each) && at++ == index)
            chosen = each;
    for (QQuickItem* each : held->list)
        if (each != chosen && alive(each))
            each->setVisible(!isActive);
    if (alive(chosen))
        chosen->setVisible(isActive);
}

bool Node::activeSelf() const
{
    // The public `visible` takes the ancestors into account.
    return item() && QQuickItemPrivate::get(item())->explicitVisible;
}

bool Node::activeInHierarchy() const
{
    return item() && item()->isVisible();
}

bool Node::IsSeen() const
{
    if (!activeInHierarchy())
        return false;
    for (Node each = *this; each; each = each.parent())
        if (each.alpha() <= 0)
            return false;
    return true;
}

bool Node::IsWithin(const Node& ancestor) const
{
    for (Node each = *this; each; each = each.parent())
        if (each == ancestor)
            return true;
    return false;
}

bool Node::IsInteractable() const
{
    for (const QQuickItem* each = item(); each; each = each->parentItem())
        if (const QVariant flag = each->property("interactable"); flag.isValid() && !flag.toBool())
            return false;
    return item() != nullptr;
}

Rect Node::rect() const
{
    return item() ? FromQt(QRectF(item()->position(), item()->size())) : Rect();
}

Rect Node::canvasRect() const
{
    return item() ? FromQt(item()->mapRectToItem(Window::instance().canvas().item(), QRectF({}, item()->size())))
                  : Rect();
}

Point Node::FromCanvas(Point point) const
{
    return item() ? FromQt(item()->mapFromItem(Window::instance().canvas().item(), {point.x, point.y})) : point;
}

void Node::SetPosition(Point position) const
{
    for (QQuickItem* each : items())
        each->setPosition({position.x, position.y});
}

void Node::SetSize(float width, float height) const
{
    for (QQuickItem* each : items())
        each->setSize({width, height});
}

void Node::ForceLayout() const
{
    for (QQuickItem* each : items())
        Polish(each);
}

void Node::Set(const char* property, const Value& value, DirectWrite direct) const
{
    // A list fills hundreds of values a frame through here, so the items are walked in place and the value is
    // converted once, and only for an element that takes it by its property. The list is held, because a write may run
    // code that gives this node other items, and each item is checked as it comes, because a write may destroy the
    // ones after it.
    const std::shared_ptr<const Items> held = mItems;
    if (!held)
        return;
    std::optional<QVariant> converted;
    for (QQuickItem* each : held->list)
    {
        if (!each || Attachments::IsDestroyed(each))
            continue;
        if (direct && direct(each, value))
            continue;
        if (!converted)
            converted = ToVariant(value);
        const QMetaObject* type = each->metaObject();
        const QMetaProperty target = type->property(type->indexOfProperty(property));
        if (target.isValid() && Holds(each, target, *converted))
            continue;
        if (!target.write(each, *converted))
            ReportMissing(each, property);
    }
}

bool Node::Has(const char* property) const
{
    return item() && item()->metaObject()->indexOfProperty(property) >= 0;
}

bool Node::GetBool(const char* property) const
{
    return Read(item(), property).toBool();
}

int Node::GetInt(const char* property) const
{
    return Read(item(), property).toInt();
}

float Node::GetFloat(const char* property) const
{
    return Read(item(), property).toFloat();
}

std::string Node::GetString(const char* property) const
{
    return Read(item(), property).toString().toStdString();
}

std::vector<std::string> Node::GetStrings(const char* property) const
{
    std::vector<std::string> texts;
    for (const QString& text : Read(item(), property).toStringList())
        texts.push_back(text.toStdString());
    return texts;
}

Tint Node::GetColor(const char* property) const
{
    const auto colour = Read(item(), property).value<QColor>();
    return {colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF()};
}

Node Node::GetNode(const char* property) const
{
    return NodeOf(qobject_cast<QQuickItem*>(Read(item(), property).value<QObject*>()));
}

void Node::Call(const char* function) const
{
    for (QQuickItem* each : items())
        QMetaObject::invokeMethod(each, function);
}

void Node::On(const char* signalOrProperty, const Lifetime& owner, std::function<void()> listener) const
{
    for (QQuickItem* each : items())
    {
        if (const QMetaMethod signal = SignalOf(each, signalOrProperty); signal.isValid())
            Attachments::Of(each).SignalFor(signal).Connect(owner, listener);
        else
            ReportMissing(each, signalOrProperty);
    }
}

std::vector<Behaviour*> Node::Behaviours(bool withDescendants) const
{
    std::vector<Behaviour*> found;
    const auto collect = [&](QQuickItem* each) {
        if (const Attachments* attached = Attachments::Find(each))
            for (const auto& behaviour : attached->behaviours())
                found.push_back(behaviour.get());
    };
    for (QQuickItem* each : items())
        withDescendants ? ForEachItem(each, collect) : collect(each);
    return found;
}

void ForgetElementTypes()
{
    gIsWidget.clear();
}

}
