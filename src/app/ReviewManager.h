#pragma once

#include "platform/core/Lifetime.h"

#include <functional>

namespace app
{

/// Decides when the game may ask for a rating in the platform's store, and runs the platform's prompt.
class ReviewManager
{
public:
    using Completion = std::function<void(bool succeeded)>;

    void OnStart() const;

    /// Once; and again only in a later version, 90 days on. Never in the first three minutes of play, and never where
    /// the player could neither rate nor send feedback.
    bool CanRequestReview() const;
    /// A phone's store has a prompt of its own for a rating; the desktop has none.
    static bool CanRate();
    /// Feedback goes to the help desk's form, which needs the desk's address.
    static bool CanSendFeedback();
    /// Shows the rate-game dialog, which runs the action when it hides. False when the player is not to be asked.
    bool TryShowUserRequestReview(std::function<void()> onContinue, bool force = false) const;
    /// Notes that the player was asked. Success does not say that the prompt was shown, or that the player rated.
    void RequestReview(Completion onComplete);
    static void SaveReviewSettings(bool hasAsked);

private:
    Lifetime mLifetime;
};

}
