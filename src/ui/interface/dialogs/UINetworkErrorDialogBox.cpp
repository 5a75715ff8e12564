/*
 * Repeats a failed network action from a per-frame update until it succeeds or its retries run
 * out. Show stores the callbacks and timings, OnUpdate starts each attempt, and the caller reports
 * the result through OnCompletionHandler. The last time stamp and the retry flag link the two. In
 * quit mode no retries run, and the button reloads the game.
 */
#include "ui/interface/dialogs/UINetworkErrorDialogBox.h"

#include "app/App.h"
#include "platform/core/Platform.h"

namespace ui
{

namespace
{

/// Retries that follow the shorter wait.
constexpr int kQuickRetries = 4;

int64_t NowUTCMS()
{
    return ToUnixMilliseconds(Platform::instance().clock.UtcNow());
}

}

void UINetworkErrorDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    quitButton.OnClick(lifetime, [this] { OnQuitButton(); });
}

void UINetworkErrorDialogBox::OnCreate()
{
    EveryFrame([this] { OnUpdate(); });
}

void UINetworkErrorDialogBox::Show(Mode inMode, Action inRetryAction, Action inCompleteAction, int inMaxRetries,
                                   int inRetryDelayMS, float inRetryTimerMS, float inRetryMaxTimerMS,
                                   float inRetryMaxTimeoutTimerMS)
{
    UIDialogBox::Show();
    mMode = inMode;
    mRetryAction = std::move(inRetryAction);
    mCompleteAction = std::move(inCompleteAction);
    mMaxRetriesCount = inMaxRetries;
    mRetryTimerMS = inRetryTimerMS;
    mRetryMaxTimer = inRetryMaxTimerMS;
    mRetryMaxTimeoutTimerMS = inRetryMaxTimeoutTimerMS;
    mRetryCount = 0;
    // A delay of 1000 with a retry timer of 2000 starts the elapsed time at -1000, so the first
    // retry comes after 3000 ms, given a longer timeout. A delay below 1 stores -1, which is due
    // at once.
    mLastResponseTimeUTCMS = inRetryDelayMS >= 1 ? NowUTCMS() + inRetryDelayMS : -1;
    mRetry = true;
    quitButton.SetInteractable(true);
    buttonsContainer.SetActive(mMode == Mode::QuitApp);
    retryingContainer.SetActive(mMode == Mode::NoInternetRetryAction);
}

// Returns true only when this call hid the dialog. A failure restarts the wait and permits the
// next retry.
bool UINetworkErrorDialogBox::OnCompletionHandler(bool inValue)
{
    if (mMode != Mode::NoInternetRetryAction || !mRetryAction)
        return false;
    mLastResponseTimeUTCMS = NowUTCMS();
    mRetry = !inValue;
    if (!inValue)
        return false;
    Hide();
    return true;
}

void UINetworkErrorDialogBox::Hide()
{
    UIDialogBox::Hide();
    ResetData(true);
}

void UINetworkErrorDialogBox::ResetData(bool inResetCompleteAction)
{
    mLastResponseTimeUTCMS = -1;
    mRetryAction = {};
    if (inResetCompleteAction)
        mCompleteAction = {};
    mRetryCount = 0;
    mRetry = false;
}

void UINetworkErrorDialogBox::OnUpdate()
{
    if (mMode != Mode::NoInternetRetryAction || !mRetryAction)
        return;

    // A negative maximum means no limit.
    if (mMaxRetriesCount >= 0 && mRetryCount >= mMaxRetriesCount)
    {
        // Dropping the retry action makes later frames return early, so completion runs once.
        ResetData(false);
        // The caller decides what follows; the dialog stays.
        if (Action onComplete = std::exchange(mCompleteAction, {}))
            onComplete();
        return;
    }

    const int64_t now = NowUTCMS();
    const double elapsed = static_cast<double>(now - mLastResponseTimeUTCMS);
    const float wait = mRetryCount < kQuickRetries ? mRetryTimerMS : mRetryMaxTimer;
    // The last condition retries even when no answer ever came.
    const bool isDue =
        mLastResponseTimeUTCMS == -1 || (mRetry && elapsed >= wait) || elapsed >= mRetryMaxTimeoutTimerMS;
    if (!isDue)
        return;

    // Updated before the call: a failure answered inside it sets the flag again, and clearing it
    // afterwards would lose that.
    ++mRetryCount;
    mRetry = false;
    mLastResponseTimeUTCMS = now;
    // A copy, as the retry may answer at once and hide the dialog.
    const Action retry = mRetryAction;
    retry();
}

void UINetworkErrorDialogBox::OnQuitButton()
{
    // One press only: the reload removes the dialog.
    quitButton.SetInteractable(false);
    if (app::App::exists())
        app::App::instance().ReloadGame(true);
}

}
