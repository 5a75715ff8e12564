#pragma once

#include "platform/scene/Behaviour.h"

#include <span>

namespace scene
{

// Typed handles for the theme's elements. Like any `Node`, each changes every element of its name and is safe without
// one.

/// Base of the handles, so that each can be made from a name or from a `Node`.
class Element : public Node
{
public:
    using Node::Node;
    Element(Node node) : Node(std::move(node)) {}
};

class Label : public Element
{
public:
    using Element::Element;

    /// The text may hold markup (Markup.h).
    void SetText(const std::string& text) const;
    /// Shows a text of the sheet, and follows changes of language until another text is set.
    void SetTextFromID(const std::string& textId) const;
    std::string text() const { return GetString("value"); }
    void SetColor(Tint colour) const;
    Tint color() const { return GetColor("color"); }
    void OnLink(const Lifetime& owner, std::function<void(const std::string& link)> listener) const;
};

/// A `Picture`, and for its colour or fill also a `Fill`, an `Icon` or a `ProgressBar`.
class Image : public Element
{
public:
    using Element::Element;

    void SetSprite(const Sprite& sprite) const;
    /// Has the art of a sprite that the picture will be given painted aside now, in its colour and at its size, for
    /// a picture of a long list's entry whose art is painted aside.
    void PaintAhead(const Sprite& sprite) const;
    void SetColor(Tint colour) const;
    Tint color() const { return GetColor("color"); }
    /// From the top to the bottom of a `Fill`.
    void SetGradient(Tint from, Tint to) const;
    void SetFillAmount(float amount) const { Set("fillAmount", amount); }
    float fillAmount() const { return GetFloat("fillAmount"); }
};

/// An element whose colours, each a property of its own, other elements follow by their `inks` and `ink`.
class Inks : public Element
{
public:
    using Element::Element;

    /// Gives the element the colour named `ink` and those that follow it the same; an element without that colour is
    /// left as it is, as a layout need not carry every colour that code tells.
    void Tell(const char* ink, Tint colour) const;
};

/// A `Button`, or any `Pressable`.
class Button : public Element
{
public:
    using Element::Element;

    void OnClick(const Lifetime& owner, std::function<void()> listener) const { On("clicked", owner, listener); }
    /// From a press until its release, its leaving the button or the button's hiding.
    void OnHeldChanged(const Lifetime& owner, std::function<void(bool isHeld)> listener) const;
    /// Changes the look alone: a button that looks disabled may still take presses.
    void SetInteractabilityState(bool looksInteractable) const { Set("looksInteractable", looksInteractable); }
    void SetText(const std::string& text) const { Set("text", text); }
    /// As if the player had.
    void Click() const { Call("click"); }
};

class Toggle : public Button
{
public:
    using Button::Button;

    void SetIsOn(bool isOn) const { Set("isOn", isOn); }
    bool isOn() const { return GetBool("isOn"); }
    /// Called at once for every real change, those made by code included.
    void OnValueChanged(const Lifetime& owner, std::function<void(bool isOn)> listener) const;
};

/// A `Slider`, whose value runs from 0 to 1 unless it is given a range.
class Slider : public Element
{
public:
    using Element::Element;

    void SetRange(float minimum, float maximum) const;
    void SetValue(float value) const;
    float value() const { return GetFloat("value"); }
    void SetNormalizedValue(float value01) const;
    float normalizedValue() const { return GetFloat("fillAmount"); }
    void SetColor(Tint colour) const { Set("color", colour); }
    void OnValueChanged(const Lifetime& owner, std::function<void(float value)> listener) const;
};

class Dropdown : public Element
{
public:
    using Element::Element;

    /// An option may have a picture beside it.
    void SetOptions(const std::vector<std::string>& texts, const std::vector<Sprite>& pictures = {}) const;
    void SetValue(int index) const { Set("value", index); }
    int value() const { return GetInt("value"); }
    void OnValueChanged(const Lifetime& owner, std::function<void(int index)> listener) const;
};

class InputField : public Element
{
public:
    using Element::Element;

    void SetText(const std::string& text) const { Set("text", text); }
    std::string text() const { return GetString("text"); }
    void SetCharacterLimit(int limit) const { Set("characterLimit", limit); }
    void Activate() const { Call("activate"); }
    void OnValueChanged(const Lifetime& owner, std::function<void(const std::string&)> listener) const;
    void OnEndEdit(const Lifetime& owner, std::function<void()> listener) const
    {
        On("editingFinished", owner, listener);
    }
};

/// A `ScrollView` or a `RecyclingGrid`.
class ScrollView : public Element
{
public:
    using Element::Element;

    /// How far the content has been moved from its top left.
    Point offset() const;
    Point maximumOffset() const;
    /// Stops any movement, and stays within the content.
    void SetOffset(Point offset) const;
    void ResetToTop() const { SetOffset({}); }
    /// The offset at which a point of the target, given as fractions of its size, meets the same point of the view.
    Point OffsetToShow(const Node& target, Point alignment = {0.5f, 0.5f}) const;

    bool isDragging() const { return GetBool("dragging"); }
    void OnStartDrag(const Lifetime& owner, std::function<void()> listener) const
    {
        On("dragStarted", owner, listener);
    }
    void OnEndDrag(const Lifetime& owner, std::function<void()> listener) const { On("dragEnded", owner, listener); }
    void OnMoved(const Lifetime& owner, std::function<void()> listener) const;
};

/// A `Motion`: a timeline on the game clock, which game logic can wait on whether it is drawn or not.
class Animator : public Element
{
public:
    using Element::Element;

    /// A state that the layout does not have ends at once.
    void Play(std::string_view state, float normalizedTime = 0) const;
    /// Plays its default state again.
    void Rebind() const;
    bool HasState(std::string_view state) const;
    std::string state() const { return GetString("state"); }
    /// 1 at the state's end, and more after it. It is 1 without an element.
    float normalizedTime() const;
    void OnEnded(const Lifetime& owner, std::function<void()> listener) const { On("ended", owner, listener); }
    /// Until the state has ended, another has taken its place or the element has been hidden.
    Routine PlayAndWait(std::string state) const;
};

/// A `PointerArea`: presses, drags, the wheel and pinches, for whatever no control covers. Points are on the canvas.
class PointerArea : public Element
{
public:
    using Element::Element;
    using PointListener = std::function<void(Point)>;

    void OnDown(const Lifetime& owner, PointListener listener) const { OnPoint("down", owner, listener); }
    void OnUp(const Lifetime& owner, PointListener listener) const { OnPoint("up", owner, listener); }
    /// A press and a release without a drag between them.
    void OnTap(const Lifetime& owner, PointListener listener) const { OnPoint("tap", owner, listener); }
    void OnBeginDrag(const Lifetime& owner, PointListener listener) const { OnPoint("beginDrag", owner, listener); }
    void OnDrag(const Lifetime& owner, PointListener listener) const { OnPoint("dragMove", owner, listener); }
    void OnEndDrag(const Lifetime& owner, PointListener listener) const { OnPoint("endDrag", owner, listener); }
    /// By a pinch or the wheel. The factor is above 1 to come closer.
    void OnZoom(const Lifetime& owner, std::function<void(float factor)> listener) const;

private:
    void OnPoint(const char* signal, const Lifetime& owner, PointListener listener) const;
};

class Mesh : public Element
{
public:
    using Element::Element;

    struct Vertex
    {
        Point position;
        Tint colour;
    };

    /// Three indices a triangle.
    void SetTriangles(std::span<const Vertex> vertices, std::span<const int> indices) const;
};

/// A `Template`: a piece of layout that is not shown itself, but copied.
class Template : public Element
{
public:
    using Element::Element;

    /// The copy is the last child of the given parent or else of the template's own.
    Node Instantiate(const Node& parent = {}, bool isActive = true) const;
};

/// Calls the listener, for as long as the owner lives, with each entry of a `RecyclingGrid` that comes to show an
/// index.
void OnEntryBound(const Node& grid, const Lifetime& owner, std::function<void(const Node& entry, int index)> listener);
/// Calls the listener, for as long as the owner lives, with each index about to come into view in a `RecyclingGrid`,
/// a row or two ahead of the scroll, and an entry laid out as the one that will show it, which shows another index
/// meanwhile and is only to be read.
void OnEntryPreparing(const Node& grid, const Lifetime& owner,
                      std::function<void(const Node& entry, int index)> listener);

/// A `RecyclingGrid`: a list or grid of any length, which makes only as many entries as are in view.
template <class Entry>
class RecyclingGrid : public ScrollView
{
public:
    RecyclingGrid(const Behaviour* owner, std::string_view name) : ScrollView(owner, name)
    {
        OnEntryBound(*this, owner->lifetime, [this](const Node& shown, int index) {
            if (Entry* entry = Attach<Entry>(shown); entry && index >= 0 && index < mCount)
                mFill(*entry, index);
        });
        OnEntryPreparing(*this, owner->lifetime, [this](const Node& like, int index) {
            if (const Entry* entry = mPrepare ? Attach<Entry>(like) : nullptr; entry && index >= 0 && index < mCount)
                mPrepare(*entry, index);
        });
    }
    RecyclingGrid(const RecyclingGrid&) = delete;

    /// `fill` is called whenever an entry comes to show an index, now and as the player scrolls. `prepare`, where
    /// given, is called for each index a row or two before it comes into view as the player scrolls, with an entry
    /// laid out as the one that will show it, so that it can ask ahead for what the entry will show.
    void Show(int count, std::function<void(Entry&, int index)> fill,
              std::function<void(const Entry& like, int index)> prepare = {})
    {
        mCount = count;
        mFill = std::move(fill);
        mPrepare = std::move(prepare);
        Set("entryCount", count);
        Call("refresh");
    }

private:
    int mCount = 0;
    std::function<void(Entry&, int)> mFill;
    std::function<void(const Entry&, int)> mPrepare;
};

}
