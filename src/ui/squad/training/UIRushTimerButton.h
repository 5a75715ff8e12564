#pragma once

#include "model/save/TrainingUserData.h"
#include "platform/scene/Elements.h"

#include <optional>

namespace ui
{

/// A running timed job shown as a countdown with its progress, and two ways to shorten it: rushing it at once for
/// Influence, at a price that falls as the job runs, or watching an advert, which takes a fixed time off or, near the
/// end, finishes it. It only reports the choice; its owner sends the request.
class UIRushTimerButton : public scene::Behaviour
{
public:
    NESTED_ENUM(WatchAdState, TimeReduction, InstantFinish, Count);
    using Action = std::function<void()>;
    using Behaviour::Behaviour;

    /// Replaces all three. With `overrideInsufficientFunds`, a rush that the club cannot pay calls it in place of the
    /// insufficient-funds dialog.
    void Setup(Action onRush, Action onWatchAd, Action overrideInsufficientFunds = {});
    void ShowJob(const model::TrainingJob& job);
    /// Plays the advert's rush on a running job, once the owner has had the advert granted.
    void AnimateWatchAdRush();

    void LocaliseText();
    void UpdateTimer();
    void UpdateRushCost();
    void OnRushButton() const;
    void OnWatchAdButton();
    void OnVideoComplete(bool watched) const;

    /// What a rush costs now: what the backend charges at this moment.
    int rushPrice() const;
    WatchAdState watchAdState() const { return mWatchAdState; }
    int adReductionTime() const { return mAdReductionTime; }
    const std::optional<model::TrainingJob>& job() const { return mTimedJob; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowWatchAdPage(WatchAdState state) const;
    Routine AnimateRush();

    scene::Label remainingTimeText{this, "remainingTimeText"};
    scene::Slider rushProgressBar{this, "rushProgressBar"};
    scene::Image rushProgressFillImage{this, "rushProgressFillImage"};
    scene::Button rushButton{this, "rushButton"};
    scene::Label rushCostText{this, "rushCostText"};
    scene::Node rushContainers{this, "rushContainers"};
    scene::Button watchAdButton{this, "watchAdButton"};
    scene::Label watchAdTimeText{this, "watchAdTimeText"};
    scene::Many<scene::Node> watchAdStateContainers{this, "watchAdStateContainers"};
    scene::Animator timerAnimator{this, "timerAnimator"};

    std::optional<model::TrainingJob> mTimedJob;
    TimeSpan mRemainingTimeSpan{};
    WatchAdState mWatchAdState = WatchAdState::TimeReduction;
    int mAdReductionTime = 0;
    bool mHasBeenActive = false;
    Action OnRush;
    Action OnWatchAd;
    Action OnOverrideInsufficientFundsDialog;
};

}
