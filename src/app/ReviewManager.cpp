/*
 * Limits how often the player is asked for a review and runs the store's prompt. CanRequestReview
 * weighs the state of play against what SaveReviewSettings stored last time,
 * TryShowUserRequestReview shows the dialog if that allows it, and RequestReview records the
 * asking before it starts the platform's two-step flow.
 */
#include "app/ReviewManager.h"

#include "client/calls/PlayfabUtilities.h"
#include "client/data/TimeManager.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "platform/core/Platform.h"
#include "platform/core/Version.h"
#include "platform/device/Device.h"
#include "services/core/Features.h"

namespace app
{
namespace
{

using client::TimeManager;
using client::PlayfabUtilities::GetVersion;
using PlatformError = std::optional<std::string>;

constexpr std::string_view kAskedKey = "HasAskedForReview";
constexpr std::string_view kVersionKey = "HasAskedForReview_Version";
constexpr std::string_view kDateKey = "HasAskedForReview_Date";
constexpr double kQuietSeconds = 180;
constexpr std::chrono::days kTimeBetweenRequests{90};

}

void ReviewManager::OnStart() const
{
    Debug::Log("Google Play ReviewManager OnStart");
}

bool ReviewManager::CanRequestReview() const
{
    if (!game::Game::isActive() || FrameLoop::instance().frame().time < kQuietSeconds ||
        !services::IsOn(model::Features::EnableRequestReviews) || !(CanRate() || CanSendFeedback()))
        return false;

    const Preferences& preferences = Platform::instance().preferences;
    if (preferences.GetInt(kAskedKey) != 1)
        return true;

    const auto askedIn = ParseVersion(preferences.GetString(kVersionKey));
    const auto askedOn = ParseIso8601(preferences.GetString(kDateKey));
    if (!askedIn || !askedOn)
    {
        // A mark without a readable version or date cannot be judged, so it is written anew as if
        // asked now, and the 90 days start again.
        SaveReviewSettings(true);
        return false;
    }
    // Both must hold. Asked in 1.2.0 on 1 March, version 1.3.0 may ask from 30 May at the same
    // time of day, while 1.2.0 itself may not. A running version that cannot be parsed compares as
    // lower, so the answer is no.
    return ParseVersion(GetVersion()) > askedIn && TimeManager::UTCNow() - *askedOn >= kTimeBetweenRequests;
}

bool ReviewManager::CanRate()
{
    const std::string& platform = device::Device::instance().system.Facts().platform;
    return platform == "android" || platform == "ios";
}

bool ReviewManager::CanSendFeedback()
{
    return !Platform::instance().settings.Get("HELP_DESK_ADDRESS").empty();
}

bool ReviewManager::TryShowUserRequestReview(std::function<void()> onContinue, bool force) const
{
    // Force skips every check, the quiet time and the feature switch included.
    if (!force && !CanRequestReview())
        return false;
    game::Game::instance().dialogs.Show(game::RateGame{std::move(onContinue)});
    return true;
}

void ReviewManager::RequestReview(Completion onComplete)
{
    Debug::Log("Google Play RequestReview");
    // Saved before the outcome is known, so a failed flow also counts as asked.
    SaveReviewSettings(true);

    const auto finish = [onComplete](const PlatformError& error) {
        if (error)
            Debug::LogFormat("[{}]", *error);
        onComplete(!error);
    };
    // Launching waits for the request to succeed; an error in either step reaches onComplete as
    // false.
    device::Device::instance().system.RequestReviewFlow(mLifetime.Guard([this, finish](const PlatformError& error) {
        if (error)
            finish(error);
        else
            device::Device::instance().system.LaunchReviewFlow(mLifetime.Guard(finish));
    }));
}

// False sets the mark to 0, after which CanRequestReview no longer looks at version and date.
void ReviewManager::SaveReviewSettings(bool hasAsked)
{
    Preferences& preferences = Platform::instance().preferences;
    preferences.SetInt(kAskedKey, hasAsked ? 1 : 0);
    preferences.SetString(kVersionKey, hasAsked ? GetVersion() : "");
    preferences.SetString(kDateKey, hasAsked ? FormatIso8601(TimeManager::UTCNow()) : "");
    preferences.Save();
}

}
