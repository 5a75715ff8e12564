/*
 * Fills and shows the dialogs for failures and for new versions, and runs what the player chooses
 * in them. Callers hand over texts and callbacks at show time, and the callbacks wait in members
 * until a button handler uses them. The backend error dialog also sends an analytics event
 * describing where the player was, and reloads the game when closed. The update dialog has one
 * layout for two modes: the mode is set before showing, and it decides which nodes are visible,
 * whether a reward is looked up and what closing does.
 */
#include "ui/interface/dialogs/UIErrorDialogs.h"

#include "app/App.h"
#include "client/account/ClientVersionManager.h"
#include "client/calls/Calls.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/ClassName.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/states/GameStateManager.h"
#include "presentation/graphics/UIColors.h"
#include "services/core/Features.h"
#include "ui/framework/UIManager.h"
#include "ui/interface/LoadingScreen.h"

namespace ui
{

namespace
{

constexpr TextId kErrorHeader = MainText(1891);
/// A longer header is left out of the report.
constexpr size_t kMaxReportedHeaderBytes = 500;

void ShowPlayerID(const scene::Label& label)
{
    // Without an app the id is empty and the label is hidden, so an error can still be shown then.
    const std::string id = app::App::exists() ? app::App::instance().GetPlayerID() : std::string();
    label.SetActive(!id.empty());
    label.SetText(id);
}

std::string Headed(const std::string& header)
{
    return Localisation::Localise(kErrorHeader) + " " + header;
}

}

void UIPlayfabErrorDialogBox::Show(const std::string& inErrorHeader, const std::string& inError)
{
    // The static form fetches the dialog itself, so code reporting a failure needs no reference to
    // it.
    GetDialog<UIPlayfabErrorDialogBox>().Setup(inErrorHeader, inError);
}

void UIPlayfabErrorDialogBox::Show(const contract::BackendError& error)
{
    Show(EnumName(error.code), error.ToString());
}

void UIPlayfabErrorDialogBox::Setup(const std::string& inErrorHeader, const std::string& inError)
{
    // Without a node there are no labels to write to, so the error is neither shown nor reported.
    if (!node)
        return;
    errorHeaderText.SetText(Headed(inErrorHeader));
    // A further error while the dialog is open only replaces the texts. It returns before the
    // report, so each showing sends at most one analytics event.
    if (IsShown())
        return errorText.SetText("\n" + inError);

    errorText.SetText(inError);
    // Reporting must not hide the error it reports: an exception here is logged, and the dialog
    // still appears.
    try
    {
        SendClientError(inErrorHeader);
    }
    catch (const std::exception& failure)
    {
        DebugUtility::LogExceptionSilent("The client error could not be reported", failure);
    }
    ShowPlayerID(playfabIDLabel);
    UIDialogBox::Show();
}

void UIPlayfabErrorDialogBox::SendClientError(const std::string& inErrorHeader)
{
    // Gathers what is known at the moment of failure. Each value is added only if its source
    // exists, so the event may carry fewer entries, and with no app nothing is sent. A header of
    // 249 bytes counts as 498 and is included; one of 250 counts as 500 and is left out.
    device::EventValues values;
    // The length as the analytics service counts it, in two bytes a character.
    if (inErrorHeader.size() * 2 < kMaxReportedHeaderBytes)
        values.emplace_back("Log", inErrorHeader);
    if (!app::App::exists())
        return;
    app::App& app = app::App::instance();
    if (const app::AppState* state = app.appStateManager.currentState())
        values.emplace_back("AppState", ClassName(typeid(*state)));
    // A game object can exist while no game is active, so both are tested before its state is
    // read.
    if (const game::Game* running = app.game(); running && app.IsGameActive())
        if (const game::GameState* state = running->gameStateManager.currentState())
            values.emplace_back("GameState", ClassName(typeid(*state)));
    if (const UIScreen* screen = UIManager::instance().currentScreen())
        values.emplace_back("UISCreen", ClassName(typeid(*screen)));
    app.services.analytics.tarnwick.SendAnalyticsEvent(services::AnalyticsEvent::ClientError, values);
}

void UIPlayfabErrorDialogBox::OnCloseButton()
{
    // Logged before the reload, while the label still holds the text.
    Debug::Log("Error that triggered app quit: " + errorText.text());
    if (app::App::exists())
        app::App::instance().ReloadGame(true);
}

void UIGenericErrorDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    m_RetryButton.OnClick(lifetime, [this] { OnRetry(); });
}

void UIGenericErrorDialogBox::Show(const std::string& _title, const std::string& _body, Action _on_retry,
                                   const std::string& _retry_button_text)
{
    m_TitleText.SetText(_title);
    m_BodyText.SetText(_body);
    m_OnRetry = std::move(_on_retry);
    // An empty text falls back to the localised retry label, so the button is not left blank.
    m_RetryButtonText.SetText(_retry_button_text.empty() ? Localisation::Localise(RETRY_ID) : _retry_button_text);
    UIDialogBox::Show();
}

void UIGenericErrorDialogBox::ShowLocalise(std::string_view _title_id, std::string_view _body_id, Action _on_retry,
                                           std::string_view _retry_button_id)
{
    // The ids are turned into texts here and handed to the plain form. An empty button id is
    // replaced by the retry id before the lookup, so no empty id is looked up for the button.
    Show(Localisation::Localise(_title_id), Localisation::Localise(_body_id), std::move(_on_retry),
         Localisation::Localise(_retry_button_id.empty() ? RETRY_ID : _retry_button_id));
}

void UIGenericErrorDialogBox::ShowGeneric(Action _on_retry)
{
    GetDialog<UIGenericErrorDialogBox>().ShowLocalise("KVO_C_Loc_3059", "KVO_C_Loc_3060", std::move(_on_retry));
}

void UIGenericErrorDialogBox::OnRetry()
{
    // The action is moved out of the member before it runs, so one showing runs it at most once.
    // An empty action makes the button simply close the dialog.
    if (Action retry = std::exchange(m_OnRetry, {}))
        retry();
    Hide();
}

void UIUnhandledExceptionWarning::OnStart()
{
    UIDialogBox::OnStart();
    shareButton.OnClick(lifetime, [this] { OnShareButton(); });
    resetAccountButton.OnClick(lifetime, [this] { OnResetAccountButton(); });
}

void UIUnhandledExceptionWarning::Show(const std::string& _header, const std::string& _stack_trace)
{
    if (!node)
        return;
    m_HeaderLabel.SetText(Headed(_header));
    m_BodyLabel.SetText(_stack_trace);
    ShowPlayerID(m_PlayerIDLabel);
    UIDialogBox::Show();
}

void UIUnhandledExceptionWarning::OnResetAccountButton()
{
    Hide();
    app::App::instance().ResetAccount();
}

void UIUnhandledExceptionWarning::OnConfirm()
{
    app::App& app = app::App::instance();
    app.EndGame();
    UIManager::instance().ChangeScreen<LoadingScreen>(true);
    app.StartFreshGame();
}

void UIUpdateGameDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    m_UpdateWithRewardButton.OnClick(lifetime, [this] { OnUpdateWithRewardClicked(); });
}

void UIUpdateGameDialogBox::ShowForceUpdate()
{
    // Set ahead of ShowInternal, which reads the mode to choose the visible nodes.
    m_Mode = Mode::ForceUpdate;
    ShowInternal({}, {});
}

void UIUpdateGameDialogBox::ShowSoftUpdate(Action _on_continue_no_update,
                                           std::function<void(bool)> _on_update_accepted_response)
{
    m_Mode = Mode::SoftUpdate;
    ShowInternal(std::move(_on_continue_no_update), std::move(_on_update_accepted_response));
}

void UIUpdateGameDialogBox::ShowInternal(Action _on_continue_no_update,
                                         std::function<void(bool)> _on_update_accepted_response)
{
    UIDialogBox::Show();
    m_ForceUpdateObjects.SetActive(m_Mode == Mode::ForceUpdate);
    m_SoftUpdateObjects.SetActive(m_Mode == Mode::SoftUpdate);
    // The forced form ends here. Callbacks from an earlier optional offer may remain in the
    // members, but closing in forced mode does not call them.
    if (m_Mode != Mode::SoftUpdate)
        return;
    m_OnContinueWithoutUpdating = std::move(_on_continue_no_update);
    m_OnUpdateAcceptedResponse = std::move(_on_update_accepted_response);
    SetupReward();
}

void UIUpdateGameDialogBox::SetupReward()
{
    // Cleared first, so a reward from an earlier showing cannot survive when this one offers none.
    m_SoftUpdateReward.reset();
    const auto claimed = client::Client::instance().userDataManager.GetData<model::ClientVersionUserData>();
    // If the player's version data is absent, the reward counts as unclaimed. The claim is looked
    // up by the running version number, so claiming for one version is a separate question from
    // claiming for another.
    const bool hasClaimed =
        claimed && claimed->HasClaimedVersionUpdateRewards(client::ClientVersionManager::GetVersionInt());
    if (services::IsOn(model::Features::SoftUpdateRewards) && !hasClaimed)
        m_SoftUpdateReward = model::FreeRewardDesignData::instance()->softUpdateReward;

    if (m_SoftUpdateReward)
    {
        m_RewardIcon.SetSprite(presentation::UIColors::instance().GetCurrencySprite(m_SoftUpdateReward->currencyType));
        m_RewardAmountText.SetText(GameUtility::GetAutoScaledCurrencyString(m_SoftUpdateReward->amount,
                                                                            GameUtility::CurrencyMode::Full, false));
    }
    // The container follows the optional: with the feature off, or the reward claimed, the icon
    // and amount stay unwritten and hidden.
    m_RewardContainer.SetActive(m_SoftUpdateReward.has_value());
}

void UIUpdateGameDialogBox::OnUpdateWithRewardClicked()
{
    // The backend's answer, not the press, decides the value passed on: the callback receives the
    // flag from the returned data. The request is tied to the dialog's lifetime because the
    // handler uses its members.
    client::Execute<contract::AzureFunction::RequestSoftUpdateVersion>(
        {}, lifetime, [this](const model::ClientVersionUserData& result) {
            if (m_OnUpdateAcceptedResponse)
                m_OnUpdateAcceptedResponse(result.hasRequestedSoftUpdate);
        });
}

void UIUpdateGameDialogBox::OnCloseButton()
{
    UIDialogBox::OnCloseButton();
    // Closing the forced form leads to the store; closing the optional one counts as declining and
    // continues with the caller's action, if there is one.
    if (m_Mode == Mode::ForceUpdate)
        app::App::instance().OpenAppStore(true);
    else if (m_OnContinueWithoutUpdating)
        m_OnContinueWithoutUpdating();
}

}
