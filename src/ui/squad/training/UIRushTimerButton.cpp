/*
 * Keeps a timed job's countdown, progress and price current, and hands presses on its two buttons
 * to callbacks. ShowJob stores the job and resets the advert page, after which a per-frame
 * callback redraws the numbers until the job is complete. Time and price are worked out afresh
 * from the game's clock on each update. Setup supplies the callbacks; until then an affordable
 * rush or a watched advert has no effect.
 */
#include "ui/squad/training/UIRushTimerButton.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "model/text/Icons.h"
#include "services/Services.h"
#include "ui/framework/navigation/UIFinancesButton.h"

#include <fmt/format.h>
#include <utility>

namespace ui
{
namespace
{

constexpr TextId kAdvertTakesHours = MainText(710);
constexpr TextId kAdvertTakesMinutes = MainText(711);
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

DateTime Now()
{
    return game::Game::instance().now();
}

/// The shortest plain form of a number, with the language's decimal mark: "1.6", "24", "21,6".
std::string Plain(double value)
{
    // Dividing 5760 seconds by 3600 gives 1.6, which a language with a decimal comma shows as
    // "1,6". A whole number has no point and passes through unchanged.
    std::string text = fmt::format("{}", value);
    if (const size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, Localisation::numberSymbols().decimal);
    return text;
}

}

void UIRushTimerButton::OnCreate()
{
    rushButton.OnClick(lifetime, [this] { OnRushButton(); });
    watchAdButton.OnClick(lifetime, [this] { OnWatchAdButton(); });
    EveryFrame([this] {
        if (mTimedJob && !mTimedJob->IsComplete(Now()))
        {
            UpdateTimer();
            UpdateRushCost();
        }
    });
}

void UIRushTimerButton::OnEnable()
{
    // Only the first time the button is shown.
    if (std::exchange(mHasBeenActive, true))
        return;
    Debug::Log("Do LocaliseText here");
}

void UIRushTimerButton::Setup(Action onRush, Action onWatchAd, Action overrideInsufficientFunds)
{
    OnRush = std::move(onRush);
    OnWatchAd = std::move(onWatchAd);
    OnOverrideInsufficientFundsDialog = std::move(overrideInsufficientFunds);
}

void UIRushTimerButton::ShowJob(const model::TrainingJob& job)
{
    mTimedJob = job;
    // This has to come before UpdateTimer: it sets mAdReductionTime, which UpdateTimer compares
    // with the time left. In the other order the previous job's reduction would decide the page.
    LocaliseText();
    mRemainingTimeSpan = job.GetTimeTillCompleted(Now());
    UpdateTimer();
    UpdateRushCost();

    // Going back to TimeReduction lets a new job leave the InstantFinish of the one before. If the
    // time left is short enough, the next frame's UpdateTimer moves the state on again.
    mWatchAdState = WatchAdState::TimeReduction;
    const bool allowsAdvert = job.AllowWatchVideo();
    watchAdButton.SetInteractable(allowsAdvert);
    watchAdButton.SetActive(allowsAdvert);
    ShowWatchAdPage(WatchAdState::TimeReduction);
    // A job without adverts shows neither page.
    if (!allowsAdvert)
        ShowWatchAdPage(WatchAdState::Count);
}

void UIRushTimerButton::LocaliseText()
{
    if (!mTimedJob)
        return;
    mAdReductionTime = mTimedJob->GetAdReductionTime();
    StringVariableParser variables;
    TextId text = kAdvertTakesMinutes;
    // Exactly 3600 seconds already counts as hours and reads "1", while 1800 seconds reads "30" in
    // the minutes text. The casts to double keep fractions that integer division would drop.
    if (mAdReductionTime >= kSecondsPerHour)
    {
        text = kAdvertTakesHours;
        variables.stringValue1 = Plain(static_cast<double>(mAdReductionTime) / kSecondsPerHour);
    }
    else
        variables.stringValue1 = Plain(static_cast<double>(mAdReductionTime) / kSecondsPerMinute);
    watchAdTimeText.SetText(Localisation::Localise(text, variables));
}

void UIRushTimerButton::UpdateTimer()
{
    if (!mTimedJob)
        return;
    const DateTime now = Now();
    mRemainingTimeSpan = mTimedJob->GetTimeTillCompleted(now);
    const float progress = mTimedJob->GetProgress01(now);
    rushProgressBar.SetNormalizedValue(progress);
    rushProgressFillImage.SetFillAmount(progress);
    remainingTimeText.SetText(GameUtility::GetSimpleTimeSpanString(mRemainingTimeSpan, true));

    if (!mTimedJob->AllowWatchVideo())
        return ShowWatchAdPage(WatchAdState::Count);
    // The test is strict: with an advert worth 1800 seconds, 1800 left keeps the reduction page
    // and 1799 switches to the finish page. The state check keeps the switch from being repeated
    // on later frames.
    if (mRemainingTimeSpan < std::chrono::seconds(mAdReductionTime) && mWatchAdState == WatchAdState::TimeReduction)
    {
        mWatchAdState = WatchAdState::InstantFinish;
        ShowWatchAdPage(WatchAdState::InstantFinish);
    }
}

int UIRushTimerButton::rushPrice() const
{
    return mTimedJob ? mTimedJob->GetRushCost(Now()) : 0;
}

void UIRushTimerButton::UpdateRushCost()
{
    const int price = rushPrice();
    rushCostText.SetText(fmt::format("{}{}", GameUtility::GetCurrencyIcon(model::Currency::Influence), price));
    rushContainers.SetActive(price > 0);
}

void UIRushTimerButton::OnRushButton() const
{
    // The price is asked for again at the press, as it may have changed since the label was drawn.
    const int price = rushPrice();
    if (game::Game::instance().financesManager.CanAffordTransaction(price, model::Currency::Influence))
    {
        if (OnRush)
            OnRush();
        return;
    }
    if (OnOverrideInsufficientFundsDialog)
        return OnOverrideInsufficientFundsDialog();
    // The dialog leads to the store's Influence; a second press while it shows opens no second one.
    const UIFinancesButton::FundsShortDialogs& dialogs = UIFinancesButton::fundsShortDialogs;
    if (dialogs.isInsufficientFundsOpen && dialogs.isInsufficientFundsOpen())
        return;
    if (dialogs.showInsufficientFunds)
        dialogs.showInsufficientFunds(0, price);
}

void UIRushTimerButton::OnWatchAdButton()
{
    // The advert manager holds the loading dialog while the advert loads and plays, and lets it go with its answer.
    services::Services::instance().ads.RequestAdvert(
        services::AdPlacementType::RushTimer, lifetime.Guard([this](bool watched) { OnVideoComplete(watched); }), -1);
}

void UIRushTimerButton::OnVideoComplete(bool watched) const
{
    if (watched && OnWatchAd)
        OnWatchAd();
}

void UIRushTimerButton::AnimateWatchAdRush()
{
    if (!node.activeInHierarchy())
        return;
    routines.Start(AnimateRush());
}

Routine UIRushTimerButton::AnimateRush()
{
    if (!mTimedJob || mTimedJob->IsComplete(Now()) || !timerAnimator)
        co_return;
    timerAnimator.SetActive(true);
    timerAnimator.Play("IntroTimeHalved");
    // The animator's time is first read a frame after Play, so the wait does not end on a time
    // left from before. The lambda refers to the member itself, so the button must outlive the
    // routine.
    co_await NextFrame();
    const auto ended = [&animator = timerAnimator] { return !animator || animator.normalizedTime() >= 1; };
    co_await WaitUntil(ended);
}

void UIRushTimerButton::ShowWatchAdPage(WatchAdState state) const
{
    // Count equals no page's index as long as there is one container for each real state, so
    // passing it switches all pages off.
    for (int i = 0; i < watchAdStateContainers.size(); ++i)
        watchAdStateContainers[i].SetActive(i == ToIndex(state));
}

}
