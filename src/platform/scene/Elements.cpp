/*
 * Implements the typed handles through which behaviours drive the elements of a layout. Setters
 * write to the elements a handle stands for, by a direct call where the type is known and by
 * property name otherwise. Listeners go through `Report`, which reads the new value from the
 * element that raised the signal. Scroll offsets, slider values and mesh indices are checked
 * against their limits before they are written.
 */
#include "platform/scene/Elements.h"

#include "platform/scene/Window.h"
#include "platform/scene/qt/CellGrid.h"
#include "platform/scene/qt/Conversions.h"
#include "platform/scene/qt/Items.h"

#include <QQmlComponent>

namespace scene
{

namespace
{

/// Tells a listener what a reader makes of the very element that raised the signal.
template <class Listener, class Reader>
void Report(const Node& elements, const char* signal, const Lifetime& owner, Listener listener, Reader read)
{
    // Each element gets a connection of its own. The lambda copies the element, the listener and
    // the reader, since it outlives this call. A reader may take a narrower handle such as
    // `Toggle`, to which the element converts.
    for (const Node& element : elements.Each())
        element.On(signal, owner, [=] { listener(read(element)); });
}

// Elements of another type are left out with a warning, so the result can be shorter than the
// handle's list, or empty.
template <class Item>
std::vector<Item*> ItemsOf(const Node& elements)
{
    std::vector<Item*> found;
    for (QQuickItem* item : elements.items())
        if (auto* match = qobject_cast<Item*>(item))
            found.push_back(match);
        else
            qWarning("%s is no %s", qUtf8Printable(item->objectName()), Item::staticMetaObject.className());
    return found;
}

// A list's cards write their texts, sprites and colours on every fill. An element of the scene's own types takes each
// by a call, rather than by finding the property by its name, reading it back through a variant to compare and writing
// it through the layout's meta-object; each of those calls leaves a value it holds already alone, as `Set` does. Any
// other element takes the value by its property.

/// Gives the value to an element of the type by `write`, and says whether the element is one.
template <class Item, auto write>
bool WriteTo(QQuickItem* element, const Node::Value& value)
{
    // False sends the caller to the property by name. `write` must ask for the alternative that
    // the value holds, as `std::get` throws on any other.
    auto* target = qobject_cast<Item*>(element);
    if (target)
        write(*target, value);
    return target;
}

constexpr auto WriteValue = WriteTo<Lettering, [](Lettering& lettering, const Node::Value& value) {
    lettering.setValue(ToQt(std::get<std::string>(value)));
}>;
constexpr auto WriteTextColor =
    WriteTo<QQuickText, [](QQuickText& text, const Node::Value& value) { text.setColor(ToQt(std::get<Tint>(value))); }>;
constexpr auto WriteSprite =
    WriteTo<Art, [](Art& art, const Node::Value& value) { art.setSprite(ToQt(std::get<Sprite>(value).address())); }>;
constexpr auto WriteArtColor =
    WriteTo<Art, [](Art& art, const Node::Value& value) { art.setColor(ToQt(std::get<Tint>(value))); }>;

// Takes its arguments by value, because the coroutine goes on after the caller's own are gone. The
// wait ends when the state has played through, when another state takes over or when the element
// becomes inactive, so it cannot hang on a hidden animation.
Routine AwaitState(Animator animator, std::string state)
{
    animator.Play(state);
    co_await WaitUntil(
        [&] { return !animator.activeInHierarchy() || animator.state() != state || animator.normalizedTime() >= 1; });
}

}

void Label::SetText(const std::string& text) const
{
    Set("value", text, WriteValue);
}

void Label::SetColor(Tint colour) const
{
    Set("color", colour, WriteTextColor);
}

void Label::SetTextFromID(const std::string& textId) const
{
    // The id goes first, so that `translate` runs with the new one in place.
    Set("textId", textId);
    Call("translate");
}

void Label::OnLink(const Lifetime& owner, std::function<void(const std::string&)> listener) const
{
    Report(*this, "linkTapped", owner, listener, [](const Node& label) { return label.GetString("tappedLink"); });
}

void Image::SetSprite(const Sprite& sprite) const
{
    Set("sprite", sprite, WriteSprite);
}

void Image::SetColor(Tint colour) const
{
    Set("color", colour, WriteArtColor);
}

void Image::SetGradient(Tint from, Tint to) const
{
    Set("color", from);
    Set("endColor", to);
}

void Image::PaintAhead(const Sprite& sprite) const
{
    if (sprite.empty())
        return;
    const QString address = ToQt(sprite.address());
    for (Art* picture : ItemsOf<Art>(*this))
        picture->PaintAhead(address);
}

void Inks::Tell(const char* ink, Tint colour) const
{
    const QColor told = ToQt(colour);
    for (QQuickItem* each : items())
    {
        // A source found for the ink takes the colour itself, and the property is not written
        // here.
        if (InkSource* source = InkSource::Find(each, ink))
        {
            source->Tell(told);
            continue;
        }
        // Nothing follows the colour yet: it is written as any property is, and only when it changes.
        const QMetaObject* type = each->metaObject();
        // An item without a property of this name is passed over silently.
        if (const int index = type->indexOfProperty(ink); index >= 0)
            if (const QMetaProperty property = type->property(index); property.read(each) != QVariant(told))
                InkSource::Give(each, property, told);
    }
}

void Button::OnHeldChanged(const Lifetime& owner, std::function<void(bool)> listener) const
{
    Report(*this, "isHeld", owner, listener, [](const Node& button) { return button.GetBool("isHeld"); });
}

void Toggle::OnValueChanged(const Lifetime& owner, std::function<void(bool)> listener) const
{
    Report(*this, "isOn", owner, listener, [](const Toggle& toggle) { return toggle.isOn(); });
}

void Slider::SetRange(float minimum, float maximum) const
{
    // The bounds are written before the value, because `SetValue` clamps to the bounds it finds in
    // the element. A value of 8 becomes 5 when the range shrinks to 0 to 5.
    Set("minimum", minimum);
    Set("maximum", maximum);
    SetValue(value());
}

void Slider::SetValue(float value) const
{
    // Each slider is held to its own bounds. Unlike `std::clamp`, this order is also defined when
    // the maximum lies below the minimum, and then gives the minimum.
    for (const Node& slider : Each())
        slider.Set("value", std::max(slider.GetFloat("minimum"), std::min(value, slider.GetFloat("maximum"))));
}

void Slider::SetNormalizedValue(float value01) const
{
    // In a range of 0 to 10, 0.25 gives 2.5. A fraction of 1.5 gives 15, which `SetValue` brings
    // back to 10.
    for (const Slider slider : Each())
        slider.SetValue(std::lerp(slider.GetFloat("minimum"), slider.GetFloat("maximum"), value01));
}

void Slider::OnValueChanged(const Lifetime& owner, std::function<void(float)> listener) const
{
    Report(*this, "value", owner, listener, [](const Slider& slider) { return slider.value(); });
}

void Dropdown::SetOptions(const std::vector<std::string>& texts, const std::vector<Sprite>& pictures) const
{
    std::vector<std::string> addresses;
    for (const Sprite& picture : pictures)
        addresses.push_back(picture.address());
    // Pictures go before options, so whatever reacts to the new options finds their pictures
    // already there.
    Set("pictures", addresses);
    Set("options", texts);
}

void Dropdown::OnValueChanged(const Lifetime& owner, std::function<void(int)> listener) const
{
    Report(*this, "value", owner, listener, [](const Dropdown& dropdown) { return dropdown.value(); });
}

void InputField::OnValueChanged(const Lifetime& owner, std::function<void(const std::string&)> listener) const
{
    Report(*this, "text", owner, listener, [](const InputField& field) { return field.text(); });
}

// Measured from the content's origin, which need not be zero: a `contentX` of -40 with an
// `originX` of -100 is an offset of 60.
Point ScrollView::offset() const
{
    return {GetFloat("contentX") - GetFloat("originX"), GetFloat("contentY") - GetFloat("originY")};
}

Point ScrollView::maximumOffset() const
{
    // Content of 1000 in a view of 600 can move by 400. Content smaller than the view gives 0, not
    // a negative number, which also keeps the bounds valid for `std::clamp` in the methods below.
    return {std::max(GetFloat("contentWidth") - rect().width, 0.0f),
            std::max(GetFloat("contentHeight") - rect().height, 0.0f)};
}

void ScrollView::SetOffset(Point offset) const
{
    for (const ScrollView view : Each())
    {
        // A flick still under way would go on moving the content after the new position is
        // written.
        view.Call("cancelFlick");
        const Point furthest = view.maximumOffset();
        view.Set("contentX", view.GetFloat("originX") + std::clamp(offset.x, 0.0f, furthest.x));
        view.Set("contentY", view.GetFloat("originY") + std::clamp(offset.y, 0.0f, furthest.y));
    }
}

// Finds the offset at which the target's point at `alignment` meets the same point of the view: 0
// aligns the near edges, 0.5 the centres, 1 the far edges. With an offset of 100, a view 400 high
// and a target 100 high at 500 in the view, 0.5 gives 100 + 550 - 200 = 450, or less if the
// content ends sooner. It only computes; `SetOffset` does the moving.
Point ScrollView::OffsetToShow(const Node& target, Point alignment) const
{
    // The rectangles read below must reflect changes made to the layout in this frame.
    ForceLayout();
    const Rect goal = target.canvasRect();
    const Point inView = FromCanvas({goal.x + goal.width * alignment.x, goal.y + goal.height * alignment.y});
    return {std::clamp(offset().x + inView.x - rect().width * alignment.x, 0.0f, maximumOffset().x),
            std::clamp(offset().y + inView.y - rect().height * alignment.y, 0.0f, maximumOffset().y)};
}

void ScrollView::OnMoved(const Lifetime& owner, std::function<void()> listener) const
{
    // A move along both axes can call the listener twice, the first time with only one coordinate
    // changed.
    On("contentX", owner, listener);
    On("contentY", owner, listener);
}

void Animator::Play(std::string_view state, float normalizedTime) const
{
    for (Timeline* timeline : ItemsOf<Timeline>(*this))
        timeline->Play(ToQt(state), normalizedTime);
}

void Animator::Rebind() const
{
    for (Timeline* timeline : ItemsOf<Timeline>(*this))
        timeline->Play(timeline->defaultState, 0);
}

bool Animator::HasState(std::string_view state) const
{
    // Where a handle stands for several timelines, the first answers for them, here and in
    // `normalizedTime`.
    const auto timelines = ItemsOf<Timeline>(*this);
    return !timelines.empty() && timelines.front()->durations.contains(ToQt(state));
}

float Animator::normalizedTime() const
{
    const auto timelines = ItemsOf<Timeline>(*this);
    // Without a timeline the animation counts as finished, so code that waits for 1 does not wait
    // forever.
    return timelines.empty() ? 1 : static_cast<float>(timelines.front()->normalizedTime());
}

Routine Animator::PlayAndWait(std::string state) const
{
    return AwaitState(*this, std::move(state));
}

void PointerArea::OnPoint(const char* signal, const Lifetime& owner, PointListener listener) const
{
    Report(*this, signal, owner, listener, [](const Node& area) {
        // The pointer is read in the area's own coordinates and mapped to the canvas, so listeners
        // can compare points from different areas.
        const QPointF pointer(area.GetFloat("pointerX"), area.GetFloat("pointerY"));
        return FromQt(area.item()->mapToItem(Window::instance().canvas().item(), pointer));
    });
}

void PointerArea::OnZoom(const Lifetime& owner, std::function<void(float)> listener) const
{
    Report(*this, "zoom", owner, listener, [](const Node& area) { return area.GetFloat("zoomFactor"); });
}

// Expands the indices into a plain list of corners: 0, 1, 2, 0, 2, 3 over four vertices gives six
// corners, two triangles. The list is complete before a mesh is touched, so a bad index throws and
// leaves the meshes as they were.
void Mesh::SetTriangles(std::span<const Vertex> vertices, std::span<const int> indices) const
{
    std::vector<Vertex> corners;
    // As `size_t` a negative index becomes a huge one, so the single comparison catches both ends
    // of the range.
    for (const size_t index : indices)
        corners.push_back(index < vertices.size() ? vertices[index] : throw std::out_of_range("No such vertex"));
    for (Triangles* mesh : ItemsOf<Triangles>(*this))
    {
        mesh->corners = corners;
        mesh->update();
    }
}

Node Template::Instantiate(const Node& parent, bool isActive) const
{
    // The component comes from the item's `content` property. No item, or a property that holds no
    // component, gives an empty node.
    auto* component = item() ? item()->property("content").value<QQmlComponent*>() : nullptr;
    // Without a parent the copy is placed beside the template. The qualified name is needed
    // because the parameter hides the method.
    return component ? Window::instance().Create(*component, parent ? parent : Node::parent(), isActive) : Node();
}

namespace
{

// The member pointer picks the signal, so the two functions below share this connection code. The
// `CellGrid` is not the grid item itself but the object in its `cells` property.
void OnCells(const Node& grid, const Lifetime& owner, Signal<QQuickItem*, int> CellGrid::*signal,
             std::function<void(const Node& entry, int index)> listener)
{
    for (QQuickItem* each : grid.items())
    {
        if (auto* cells = qobject_cast<CellGrid*>(each->property("cells").value<QObject*>()))
            (cells->*signal).Connect(owner, [listener](QQuickItem* entry, int index) {
                // Wraps the raw item, so that listeners deal only in nodes.
                listener(NodeOf(entry), index);
            });
        else
            qWarning("%s (%s) has no cells", qUtf8Printable(each->objectName()), each->metaObject()->className());
    }
}

}

void OnEntryBound(const Node& grid, const Lifetime& owner, std::function<void(const Node& entry, int index)> listener)
{
    OnCells(grid, owner, &CellGrid::bound, std::move(listener));
}

void OnEntryPreparing(const Node& grid, const Lifetime& owner,
                      std::function<void(const Node& entry, int index)> listener)
{
    OnCells(grid, owner, &CellGrid::preparing, std::move(listener));
}

}
