#pragma once

#include "client/ports/Dialogs.h"
#include "ui/framework/UIDialogBox.h"

namespace ui
{

/// Tells that the connection is lost. Either it sends the failed request again on a timer until an answer comes, or it
/// offers only a button that reloads the game. The back key leaves it.
class UINetworkErrorDialogBox : public UIDialogBox
{
public:
    using Mode = client::Dialogs::NetworkErrorMode;
    using Action = std::function<void()>;

    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    /// A negative limit is none. The delay comes before the first wait for a retry.
    void Show(Mode inMode, Action inRetryAction = {}, Action inCompleteAction = {}, int inMaxRetries = -1,
              int inRetryDelayMS = 0, float inRetryTimerMS = 3000, float inRetryMaxTimerMS = 5000,
              float inRetryMaxTimeoutTimerMS = 300000);
    void Hide() override;
    bool ClosesOnBackKey() const override { return false; }

    /// The answer to a request that was sent again. True when it succeeded and the dialog has gone; false, changing
    /// nothing, when the dialog is not retrying.
    bool OnCompletionHandler(bool inValue);
    bool InDisplay() const { return node && IsShown(); }
    Mode mode() const { return mMode; }

private:
    using UIDialogBox::Show;
    void OnCreate() override;
    void OnUpdate();
    void ResetData(bool inResetCompleteAction);
    void OnQuitButton();

    scene::Node buttonsContainer{this, "buttonsContainer"};
    scene::Button quitButton{this, "quitButton"};
    scene::Node retryingContainer{this, "retryingContainer"};
    Mode mMode = Mode::NoInternetRetryAction;
    Action mRetryAction;
    Action mCompleteAction;
    int64_t mLastResponseTimeUTCMS = -1;
    bool mRetry = false;
    int mRetryCount = 0;
    int mMaxRetriesCount = -1;
    float mRetryTimerMS = 3000;
    float mRetryMaxTimer = 5000;
    float mRetryMaxTimeoutTimerMS = 300000;
};

}
