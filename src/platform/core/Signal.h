#pragma once

#include "platform/core/Lifetime.h"

#include <functional>
#include <memory>
#include <vector>

inline namespace platform
{

/// Keeps one listener connected to a signal for as long as it lives.
class [[nodiscard]] Connection
{
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<const void> token) : mToken(std::move(token)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&&) = default;

    void Disconnect() { mToken.reset(); }

private:
    std::shared_ptr<const void> mToken;
};

/// An event that calls its listeners in the order in which they connected.
///
/// A listener may connect, disconnect or destroy anything during delivery, the signal included. One that connects
/// then hears the next raise; one that is disconnected hears no more. A copy of a signal has no listeners.
template <class... Arguments>
class Signal
{
public:
    using Listener = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }
    ~Signal() { Clear(); }

    Connection Connect(Listener listener)
    {
        auto token = std::make_shared<char>();
        Add(token, std::move(listener));
        return Connection(std::move(token));
    }

    /// Connects for as long as the owner lives.
    void Connect(const Lifetime& owner, Listener listener) { Add(owner.Watch(), std::move(listener)); }

    void operator()(Arguments... arguments) const { Deliver(mSlots, arguments...); }

    /// For an event that each listener hears once. Those that connect during delivery stay for the next.
    void RaiseAndClear(Arguments... arguments) { Deliver(std::exchange(mSlots, {}), arguments...); }

    void Clear()
    {
        for (const auto& slot : std::exchange(mSlots, {}))
            slot->owner.reset();
    }

    bool HasListeners() const
    {
        for (const auto& slot : mSlots)
            if (!slot->owner.expired())
                return true;
        return false;
    }

private:
    struct Slot
    {
        std::weak_ptr<const void> owner;
        Listener listener;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void Add(std::weak_ptr<const void> owner, Listener listener)
    {
        std::erase_if(mSlots, [](const auto& slot) { return slot->owner.expired(); });
        mSlots.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(listener)}));
    }

    // Takes a copy of the slots, which is all that it touches while listeners run.
    static void Deliver(Slots slots, Arguments&... arguments)
    {
        for (const auto& slot : slots)
            if (!slot->owner.expired())
                slot->listener(arguments...);
    }

    Slots mSlots;
};

}
