#pragma once

#include "platform/core/Lifetime.h"
#include "platform/scene/Sprite.h"

#include <functional>
#include <memory>
#include <variant>

class QQuickItem;

namespace scene
{

class Behaviour;

// Positions are in canvas units, from the top left, with y pointing down.

struct Point
{
    float x = 0, y = 0;

    /// From a design that has y pointing up, within an area of the given height.
    static constexpr Point FromYUp(float x, float y, float height = 0) { return {x, height - y}; }
    bool operator==(const Point&) const = default;
};

struct Rect
{
    float x = 0, y = 0, width = 0, height = 0;

    Point center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

/// A handle to the elements of a layout that bear one name: none, one or several. Changes go to all of them, questions
/// to the first, and without any nothing happens. So it is safe when a layout omits the element or it has been
/// destroyed.
class Node
{
public:
    using Value = std::variant<bool, int, float, std::string, Tint, Sprite, std::vector<std::string>>;

    Node() = default;
    /// The elements with this `objectName` in the owner's layout. Names inside a nested `Widget` are that widget's own.
    Node(const Behaviour* owner, std::string_view name);
    explicit Node(const std::vector<QQuickItem*>& items);

    explicit operator bool() const { return item() != nullptr; }
    bool operator==(const Node& other) const { return item() == other.item(); }
    /// A handle for each element, in the layout's order.
    std::vector<Node> Each() const;

    // The tree

    std::string name() const;
    /// The names from the root down, joined with "/".
    std::string GetPath() const;
    Node parent() const;
    /// Whether the element is this one or lies somewhere below it.
    bool IsWithin(const Node& ancestor) const;
    std::vector<Node> children() const;
    /// Like the constructor's search, from this element.
    Node Find(std::string_view name) const;
    /// Through nested widgets too, by `objectName` or by the `tag` that names an element for tutorials and scripts.
    /// "card/name" is a name below another.
    Node FindDeep(std::string_view path) const;
    void SetParent(const Node& parent) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index) const;
    void SetAsLastSibling() const;
    /// Its behaviours end at once. The memory goes at the end of the frame, so a handler may destroy its own element.
    void Destroy() const;

    // Showing

    void SetActive(bool isActive) const;
    /// Gives the element at the index the state, and all the others its opposite.
    void SetActive(bool isActive, int index) const;
    bool activeSelf() const;
    bool activeInHierarchy() const;
    /// Active and seen: opacity multiplies down the tree, so an element shows only when it and every element above it
    /// are shown and not transparent.
    bool IsSeen() const;

    // Three flags that apply to everything below the element, each without regard to the others.

    void SetAlpha(float alpha) const { Set("opacity", alpha); }
    float alpha() const { return GetFloat("opacity"); }
    /// Controls that are not interactable swallow presses. It needs a `Widget`, a `Group` or a control.
    void SetInteractable(bool isInteractable) const { Set("interactable", isInteractable); }
    /// With its ancestors.
    bool IsInteractable() const;
    /// Presses pass through an element that does not block input.
    void SetBlocksInput(bool blocks) const { Set("enabled", blocks); }

    // Geometry

    /// In its parent.
    Rect rect() const;
    Rect canvasRect() const;
    /// A point of the canvas in this element's own units.
    Point FromCanvas(Point point) const;
    void SetPosition(Point position) const;
    void SetSize(float width, float height) const;
    void SetScale(float scale) const { Set("scale", scale); }
    /// Lays everything below it out now, so that it can be measured.
    void ForceLayout() const;

    // Any property or signal of the layout. One that an element lacks is reported as a fault of the layout.

    /// A value that the element holds already is not written again, unless the property is a `var`.
    void Set(const char* property, const Value& value) const { Set(property, value, nullptr); }
    /// Gives the value straight to an element of a type that takes it by a call of its own, and says whether it did.
    using DirectWrite = bool (*)(QQuickItem* element, const Value& value);
    /// As `Set`, for the typed handles: an element that `direct` takes the value for is given it so, and any other
    /// takes it by its property, as `Set` gives it.
    void Set(const char* property, const Value& value, DirectWrite direct) const;
    bool Has(const char* property) const;
    bool GetBool(const char* property) const;
    int GetInt(const char* property) const;
    float GetFloat(const char* property) const;
    std::string GetString(const char* property) const;
    std::vector<std::string> GetStrings(const char* property) const;
    Tint GetColor(const char* property) const;
    Node GetNode(const char* property) const;
    /// Calls a function of the layout that takes no arguments.
    void Call(const char* function) const;
    /// Listens, for as long as the owner lives, to a signal without arguments or to a property's changes.
    void On(const char* signalOrProperty, const Lifetime& owner, std::function<void()> listener) const;

    // Behaviours

    template <class T>
    T* GetBehaviour() const
    {
        return FirstOf<T>(Behaviours(false));
    }

    /// On this element or below it, active or not.
    template <class T>
    std::vector<T*> GetBehavioursInChildren() const
    {
        std::vector<T*> found;
        for (Behaviour* behaviour : Behaviours(true))
            if (T* match = dynamic_cast<T*>(behaviour))
                found.push_back(match);
        return found;
    }

    template <class T>
    T* GetBehaviourInParent() const
    {
        for (Node node = *this; node; node = node.parent())
            if (T* match = node.GetBehaviour<T>())
                return match;
        return nullptr;
    }

    /// For this layer's own use. Null without an element.
    QQuickItem* item() const;
    std::vector<QQuickItem*> items() const;

private:
    struct Items;

    template <class T>
    static T* FirstOf(const std::vector<Behaviour*>& behaviours)
    {
        for (Behaviour* behaviour : behaviours)
            if (T* match = dynamic_cast<T*>(behaviour))
                return match;
        return nullptr;
    }

    std::vector<Behaviour*> Behaviours(bool withDescendants) const;

    std::shared_ptr<const Items> mItems;
};

}
