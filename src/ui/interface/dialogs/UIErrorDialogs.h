#pragma once

#include "client/ports/Dialogs.h"
#include "contract/BackendError.h"
#include "model/design/FreeRewardDesignData.h"
#include "ui/framework/UIDialogBox.h"

#include <tuple>

namespace ui
{

/// The end of every failure that nothing handled: it shows the error and the player's id, and closing it reloads the
/// game. A further error while it is shown takes the place of the one before. The back key leaves it.
class UIPlayfabErrorDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    static void Show(const std::string& inErrorHeader, const std::string& inError);
    /// Headed by the code's name.
    static void Show(const contract::BackendError& error);

    bool ClosesOnBackKey() const override { return false; }

protected:
    void OnCloseButton() override;

private:
    using UIDialogBox::Show;
    void Setup(const std::string& inErrorHeader, const std::string& inError);
    static void SendClientError(const std::string& inErrorHeader);

    scene::Label errorHeaderText{this, "errorHeaderText"};
    scene::Label errorText{this, "errorText"};
    scene::Label playfabIDLabel{this, "playfabIDLabel"};
};

/// A failure that the player can try again. Closing it does not retry.
class UIGenericErrorDialogBox : public UIDialogBox
{
public:
    using Action = std::function<void()>;
    static constexpr std::string_view RETRY_ID = "KVO_C_Loc_3061";

    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    /// Texts as they stand. No retry text is "Retry".
    void Show(const std::string& _title, const std::string& _body, Action _on_retry,
              const std::string& _retry_button_text = {});
    void ShowLocalise(std::string_view _title_id, std::string_view _body_id, Action _on_retry,
                      std::string_view _retry_button_id = {});
    /// "Something went wrong".
    static void ShowGeneric(Action _on_retry);

private:
    using UIDialogBox::Show;
    void OnRetry();

    scene::Label m_TitleText{this, "titleText"};
    scene::Label m_BodyText{this, "bodyText"};
    scene::Button m_RetryButton{this, "retryButton"};
    scene::Label m_RetryButtonText{this, "retryButtonText"};
    Action m_OnRetry;
};

/// A warning of a fault in the game itself, with the way out of a career that cannot go on: erasing the account.
class UIUnhandledExceptionWarning : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    void Show(const std::string& _header, const std::string& _stack_trace);
    /// Ends the game and begins a new career.
    void OnConfirm();

private:
    using UIDialogBox::Show;
    void OnShareButton() {}
    void OnResetAccountButton();

    scene::Label m_HeaderLabel{this, "headerLabel"};
    scene::Label m_BodyLabel{this, "bodyLabel"};
    scene::Label m_PlayerIDLabel{this, "playerIDLabel"};
    scene::Button shareButton{this, "shareButton"};
    scene::Button resetAccountButton{this, "resetAccountButton"};
};

/// Asks for a newer version of the game: the forced form has no way past it, and the optional one may reward the
/// update once. The back key leaves the forced form.
class UIUpdateGameDialogBox : public UIDialogBox
{
public:
    NESTED_ENUM(Mode, ForceUpdate, SoftUpdate);
    using Action = std::function<void()>;

    using Requests = std::tuple<client::Dialogs::ForceUpdate, client::Dialogs::SoftUpdateOffer>;

    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    void OnRequest(const client::Dialogs::ForceUpdate&) { ShowForceUpdate(); }
    void OnRequest(const client::Dialogs::SoftUpdateOffer& offer)
    {
        ShowSoftUpdate(offer.onDeclined, offer.onAccepted);
    }
    void ShowForceUpdate();
    void ShowSoftUpdate(Action _on_continue_no_update = {},
                        std::function<void(bool)> _on_update_accepted_response = {});
    bool ClosesOnBackKey() const override { return m_Mode != Mode::ForceUpdate; }

protected:
    void OnCloseButton() override;

private:
    using UIDialogBox::Show;
    void ShowInternal(Action _on_continue_no_update, std::function<void(bool)> _on_update_accepted_response);
    void SetupReward();
    void OnUpdateWithRewardClicked();

    scene::Node m_ForceUpdateObjects{this, "forceUpdate"};
    scene::Node m_SoftUpdateObjects{this, "softUpdate"};
    scene::Button m_UpdateWithRewardButton{this, "updateWithRewardButton"};
    scene::Node m_RewardContainer{this, "rewardContainer"};
    scene::Label m_RewardAmountText{this, "rewardAmountText"};
    scene::Image m_RewardIcon{this, "rewardIcon"};
    Mode m_Mode = Mode::ForceUpdate;
    Action m_OnContinueWithoutUpdating;
    std::function<void(bool)> m_OnUpdateAcceptedResponse;
    std::optional<model::FreeRewardDesignData::CurrencyEntry> m_SoftUpdateReward;
};

}
