#pragma once

#include <functional>
#include <memory>

namespace client
{

/// Keeps a dialog open for as long as it lives. It may be moved or copied, into a call or a callback.
class DialogHold
{
public:
    DialogHold() = default;

    void Release() { mOpening.reset(); }
    explicit operator bool() const { return mOpening != nullptr; }

private:
    friend class HeldDialog;
    struct Opening;

    std::shared_ptr<Opening> mOpening;
};

/// A dialog that is shown while anybody holds it.
class HeldDialog
{
public:
    explicit HeldDialog(std::function<void()> hide) : mHide(std::move(hide)) {}
    HeldDialog(const HeldDialog&) = delete;
    ~HeldDialog() { ForgetHolds(); }

    /// The caller shows the dialog. The end of the last hold hides it.
    [[nodiscard]] DialogHold Hold();
    bool IsHeld() const { return !mOpening.expired(); }

    /// The holds taken so far stop counting, now and when they end.
    void ForgetHolds();
    void ResetAndHide();

private:
    std::function<void()> mHide;
    std::weak_ptr<DialogHold::Opening> mOpening;
};

}
