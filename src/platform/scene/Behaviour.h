#pragma once

#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "platform/scene/Node.h"

#include <stdexcept>

namespace scene
{

/// The logic of one element of a layout: a screen, a dialog or a widget. It declares the elements that it uses as
/// members, and lives as long as its element:
///
///     class UIScoreRow : public Behaviour
///     {
///     public:
///         using Behaviour::Behaviour;
///     private:
///         void OnCreate() override { moreButton.OnClick(lifetime, [this] { ShowMore(); }); }
///         Label runsLabel{this, "runsLabel"};
///         Button moreButton{this, "moreButton"};
///         Many<UIPlayerData> batters{this, "batter"};
///     };
class Behaviour
{
public:
    explicit Behaviour(Node element) : node(std::move(element)) {}
    Behaviour(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    void SetActive(bool isActive) const { node.SetActive(isActive); }
    void StopAllRoutines() { routines.StopAll(); }

    const Node node;
    /// Ends when the element is destroyed.
    Lifetime lifetime;

protected:
    // All four are called at once. Nested widgets are created before their owner, whether they are active or not.
    virtual void OnCreate() {}
    /// The element has become active, with all its ancestors.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Each runs the action in every frame in which the element is active. Call them from `OnCreate`.
    void EveryFrame(std::function<void()> action);
    void EveryLateFrame(std::function<void()> action);

    /// These stop when the element becomes inactive.
    RoutineOwner routines;

private:
    friend class Attachments;

    struct FrameAction
    {
        bool isLate;
        std::function<void()> action;
        Connection connection;
    };

    void SetEnabled(bool isEnabled);
    void ConnectFrameActions();

    std::vector<FrameAction> mFrameActions;
    bool mIsEnabled = false;
};

/// Hands a behaviour to its element, and calls its first hooks.
void Adopt(std::unique_ptr<Behaviour> behaviour);

/// The element's behaviour of this class, which is made when it has none yet. Null without an element.
template <class T, class... Arguments>
T* Attach(const Node& element, Arguments&&... arguments)
{
    if (T* existing = element.GetBehaviour<T>(); existing || !element)
        return existing;
    auto behaviour = std::make_unique<T>(element, std::forward<Arguments>(arguments)...);
    T* attached = behaviour.get();
    Adopt(std::move(behaviour));
    return attached;
}

/// The widgets, or the handles, for each element of a name in the owner's layout.
template <class T>
class Many
{
    static constexpr bool kIsHandle = std::is_base_of_v<Node, T>;
    using Entry = std::conditional_t<kIsHandle, T, T*>;

public:
    Many(const Behaviour* owner, std::string_view name) : nodes(owner, name)
    {
        for (const Node& element : nodes.Each())
        {
            if constexpr (kIsHandle)
                mEntries.push_back(T(element));
            else
                mEntries.push_back(Attach<T>(element));
        }
    }

    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    int size() const { return static_cast<int>(mEntries.size()); }
    bool empty() const { return mEntries.empty(); }
    /// An empty handle, or null, outside the range.
    Entry operator[](int index) const { return index >= 0 && index < size() ? mEntries[index] : Entry(); }

    const Node nodes;

private:
    std::vector<Entry> mEntries;
};

/// One nested widget. Unlike a handle it must be tested before use wherever a layout may omit it.
template <class T>
class One
{
public:
    One(const Behaviour* owner, std::string_view name) : node(owner, name), mWidget(Attach<T>(node)), mName(name) {}

    explicit operator bool() const { return mWidget != nullptr; }
    T* get() const { return mWidget; }
    T& operator*() const { return *operator->(); }
    T* operator->() const { return mWidget ? mWidget : throw std::logic_error("The layout has no " + mName); }

    const Node node;

private:
    T* mWidget;
    std::string mName;
};

}
