#pragma once

#include <memory>
#include <utility>

inline namespace platform
{

/// A member that lets callbacks hold its object weakly: they do nothing once the object is gone.
/// A copy of the object starts a lifetime of its own. Main thread only.
class Lifetime
{
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    template <class Callback>
    auto Guard(Callback callback) const
    {
        return [alive = Watch(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!alive.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Expires with the object.
    std::weak_ptr<const void> Watch() const { return mToken; }

    /// Drops every callback guarded so far.
    void Renew() { mToken = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> mToken = std::make_shared<char>();
};

}
