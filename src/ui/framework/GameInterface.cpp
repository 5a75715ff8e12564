#include "ui/framework/GameInterface.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "platform/scene/Window.h"
#include "ui/framework/NoticeDialog.h"
#include "ui/framework/PlaceholderScreen.h"
#include "ui/framework/WaitingDialog.h"
#include "ui/navigation/UINavigation.h"

namespace ui
{

namespace
{

using Localisation::Localise;

constexpr TextId kContinue = MainText(200);
constexpr TextId kCancel = MainText(458);
constexpr TextId kOk = MainText(693);
constexpr TextId kLoading = MainText(7);
constexpr TextId kWentWrong = MainText(3059);
constexpr TextId kTryAgain = MainText(3060);
constexpr TextId kRetry = MainText(3061);
constexpr float kInfoSeconds = 2.5f;

Catalogue WithPlaceholders(Catalogue catalogue)
{
    for (const game::Screen screen : EnumValues<game::Screen>())
        if (screen != game::Screen::None && !catalogue.screens.contains(screen))
            catalogue.AddScreen<PlaceholderScreen>(screen);
    return catalogue;
}

void Reload()
{
    app::App::instance().ReloadGame(true);
}

}

GameInterface::GameInterface(Catalogue catalogue) : mCatalogue(WithPlaceholders(std::move(catalogue)))
{
    scene::Window& window = scene::Window::instance();
    window.translate = [](const std::string& id) { return Localisation::LocaliseForLabel(id); };
    Localisation::OnLanguageChange().Connect(mLifetime, [] { scene::Window::instance().OnLanguageChanged(); });
    window.OnBackKey.Connect(mLifetime, [] {
        if (app::App::exists())
            app::App::instance().appStateManager.OnBackKeyReleased();
    });
}

GameInterface::~GameInterface()
{
    mRoutines.StopAll();
    mManager.reset();
}

// Screens

game::Screen GameInterface::currentScreen() const
{
    const UIScreen* screen = mManager ? mManager->currentScreen() : nullptr;
    return screen ? screen->ScreenType() : Screen::None;
}

bool GameInterface::isReady() const
{
    return !mManager || (mManager->isReady() && !mManager->isChangingScreen());
}

void GameInterface::ChangeScreen(Screen screen, game::ScreenChange change)
{
    if (!mManager)
        return;
    const auto run = [](Action action) -> UIManager::ScreenCallback<UIScreen> {
        if (!action)
            return {};
        return [action = std::move(action)](UIScreen&) { action(); };
    };
    mManager->ChangeScreen(screen, change.addToBackStack, run(std::move(change.beforeChange)),
                           run(std::move(change.afterChange)));
}

void GameInterface::RefreshCurrentScreen(bool refreshNavigation)
{
    if (mManager)
        mManager->RefreshCurrentScreen(refreshNavigation);
}

void GameInterface::ClearNavigationStack()
{
    if (mManager)
        mManager->ClearNavigationStack();
}

void GameInterface::AddToBackStack(Screen screen)
{
    if (mManager)
        mManager->AddToBackStack(mManager->GetScreen(screen));
}

bool GameInterface::IsScreenSetLoaded(const game::ScreenSet& set) const
{
    return mManager && mManager->IsScreenSetLoaded(set);
}

void GameInterface::LoadScreenSet(const game::ScreenSet& set, Action onComplete)
{
    if (mManager)
        mManager->LoadScreenSet(set, std::move(onComplete));
}

void GameInterface::UnloadScreenSet(const game::ScreenSet& set, Action onComplete)
{
    if (mManager)
        mManager->UnloadScreenSet(set, std::move(onComplete));
}

game::NavigationResult GameInterface::OnBackButton()
{
    return mManager ? mManager->OnBackButton() : game::NavigationResult::LetGameStateHandle;
}

game::NavigationResult GameInterface::OnContinueButton()
{
    return mManager ? mManager->OnContinueButton() : game::NavigationResult::LetGameStateHandle;
}

void GameInterface::OnRefreshButton()
{
    if (UIScreen* screen = mManager ? mManager->currentScreen() : nullptr)
        screen->OnRefreshButton();
}

bool GameInterface::IsBackButtonInteractable() const
{
    return mManager && mManager->navigation && mManager->navigation->IsBackButtonInteractable();
}

void GameInterface::SetContinueButtonInteractable(bool isInteractable)
{
    if (mManager && mManager->navigation)
        mManager->navigation->SetContinueButtonInteractable(isInteractable);
}

void GameInterface::SetContinueButtonLabel(const std::string& label)
{
    if (mManager && mManager->navigation)
        mManager->navigation->SetContinueButtonLabel(label);
}

void GameInterface::RefreshXPWidget()
{
    if (mManager && mManager->navigation)
        mManager->navigation->GetXPWidget().Setup();
}

void GameInterface::PlayXPBurst(int gain)
{
    if (mManager && mManager->navigation)
        if (UIParticleWidget* particles = mManager->navigation->particleWidget.get())
            particles->TriggerXP(gain);
}

void GameInterface::OpenTitleScreen(game::TitleMode mode, game::ScreenChange change)
{
    mTitleMode = mode;
    if (mode == game::TitleMode::LoggedOut)
        mHasAskedToLogIn = false;
    const Action after = std::move(change.afterChange);
    change.afterChange = [this, after] {
        ShowTitleAction();
        if (after)
            after();
    };
    ChangeScreen(Screen::TitleScreen, std::move(change));
}

void GameInterface::SetTitleMode(game::TitleMode mode)
{
    if (currentScreen() != Screen::TitleScreen)
        return;
    mTitleMode = mode;
    ShowTitleAction();
}

namespace
{

bool IsAskedToLogIn()
{
    using enum app::AppBootState::PlayfabBootState;
    return app::App::exists() && !app::App::instance().IsReloading() &&
           app::App::instance().appStateManager.bootState.playfabBootState() == WaitForPlayerLogin &&
           !app::App::instance().client.playfabAccountManager.IsLoggedIn();
}

}

void GameInterface::ShowTitleAction()
{
    auto* title = mManager ? dynamic_cast<PlaceholderScreen*>(mManager->GetScreen(Screen::TitleScreen)) : nullptr;
    if (!title)
        return;
    // Logged out, the player comes in on the account of this device.
    const bool isAsked = (mTitleMode == game::TitleMode::LoggedOut || IsAskedToLogIn()) && !mHasAskedToLogIn;
    title->SetNote(isAsked ? "" : Localise(kLoading));
    if (isAsked)
        title->SetAction(Localise(kContinue), mLifetime.Guard([this] {
            mHasAskedToLogIn = true;
            ShowTitleAction();
            if (app::App::exists())
                app::App::instance().client.playfabAccountManager.Login();
        }));
    else
        title->SetAction({}, {});
}

void GameInterface::ActivateTapOnContinue(Action onTap)
{
    auto* loading =
        mManager ? dynamic_cast<PlaceholderScreen*>(mManager->GetScreen(Screen::MatchLoadingScreen)) : nullptr;
    if (loading)
        loading->SetAction(Localise(kContinue), [loading, onTap] {
            loading->SetAction({}, {});
            if (onTap)
                onTap();
        });
}

void GameInterface::OpenPostMatchHistory(const model::MatchData&, model::Competition, const model::MatchHistoryEntry&)
{
    ChangeScreen(Screen::PostMatchHistoryScreen);
}

void GameInterface::LoadBootUpScreens()
{
    if (!mManager)
        mManager.emplace(mCatalogue, *this);
    mManager->LoadBootUpScreens();
    // The title comes up in the mode that the boot last asked for.
    mManager->OnScreenChanged.Connect(mLifetime, [this](UIScreen& screen) {
        if (screen.ScreenType() == Screen::TitleScreen)
            ShowTitleAction();
    });
}

void GameInterface::LoadSharedScreens()
{
    if (mManager)
        mManager->LoadSharedScreens();
}

void GameInterface::PrepareForReset()
{
    if (mManager)
        mManager->PrepareForReset();
}

void GameInterface::OnReset()
{
    mRoutines.StopAll();
    mManager.reset();
    mTitleMode = game::TitleMode::Loading;
    mHasAskedToLogIn = false;
}

// Dialogs

bool GameInterface::CanShow() const
{
    return mManager && mManager->navigation;
}

void GameInterface::ShowLoading(bool)
{
    if (CanShow())
        GetDialog<WaitingDialog>().Show();
}

void GameInterface::HideLoading()
{
    if (mManager)
        if (WaitingDialog* waiting = mManager->dialogBoxManager.GetDialogCached<WaitingDialog>())
            waiting->Hide();
}

void GameInterface::ShowNotice(Notice notice, NoticeKind kind)
{
    if (!CanShow())
        return;
    switch (kind)
    {
    case NoticeKind::Question:
        return GetDialog<NoticeDialog>().Show(std::move(notice));
    case NoticeKind::Info:
        GetDialog<InfoNoticeDialog>().Show(std::move(notice));
        mInfoTimer = mRoutines.After(WaitForRealSeconds(kInfoSeconds), [] { GetDialog<InfoNoticeDialog>().Hide(); });
        return;
    case NoticeKind::Fault:
    case NoticeKind::NetworkFault:
        mFault = kind;
        return GetDialog<FaultNoticeDialog>().Show(std::move(notice));
    }
}

void GameInterface::ShowNetworkError(NetworkErrorMode mode)
{
    if (mode == NetworkErrorMode::QuitApp)
        return ShowNotice({.title = Localise(kWentWrong),
                           .content = "The game has lost its connection, and must start again.",
                           .confirmLabel = Localise(kContinue),
                           .onConfirm = Reload},
                          NoticeKind::NetworkFault);
    ShowNotice({.title = Localise(kWentWrong), .content = "Waiting for the connection to come back."},
               NoticeKind::NetworkFault);
}

void GameInterface::HideNetworkError()
{
    if (mManager)
        if (FaultNoticeDialog* notice = mManager->dialogBoxManager.GetDialogCached<FaultNoticeDialog>();
            notice && mFault == NoticeKind::NetworkFault)
            notice->Hide();
}

void GameInterface::ShowBackendError(const contract::BackendError& error)
{
    ShowNotice({.title = Localise(kWentWrong),
                .content = error.ToString(),
                .confirmLabel = Localise(kContinue),
                .onConfirm = Reload},
               NoticeKind::Fault);
}

void GameInterface::ShowAccountSwitchOffer(AccountSwitchOffer offer)
{
    ShowNotice({.title = Localise(offer.title),
                .content = Localise(offer.body),
                .confirmLabel = Localise(kContinue),
                .onConfirm = std::move(offer.onConfirm),
                .cancelLabel = Localise(kCancel),
                .onCancel = std::move(offer.onCancel)});
}

void GameInterface::ShowForceUpdate()
{
    ShowNotice({.title = "Update",
                .content = "This version of the game is too old. Update it to go on playing.",
                .confirmLabel = Localise(kContinue),
                .onConfirm = [] { app::App::instance().OpenAppStore(true); }},
               NoticeKind::Fault);
}

void GameInterface::ShowSoftUpdate(SoftUpdateOffer offer)
{
    ShowNotice({.title = "Update",
                .content = "A new version of the game is ready.",
                .confirmLabel = Localise(kContinue),
                .onConfirm =
                    [accepted = std::move(offer.onAccepted)] {
                        app::App::instance().OpenAppStore(false);
                        if (accepted)
                            accepted(false);
                    },
                .cancelLabel = Localise(kCancel),
                .onCancel = std::move(offer.onDeclined)});
}

void GameInterface::ShowConfirmation(game::Confirmation confirmation)
{
    ShowNotice({.title = std::move(confirmation.title),
                .content = std::move(confirmation.content),
                .confirmLabel = confirmation.confirmLabel.empty() ? Localise(kContinue) : confirmation.confirmLabel,
                .onConfirm = std::move(confirmation.onConfirm),
                .cancelLabel = !confirmation.showActionButtons    ? std::string()
                               : confirmation.cancelLabel.empty() ? Localise(kCancel)
                                                                  : confirmation.cancelLabel,
                .onCancel = std::move(confirmation.onCancel),
                .hasCloseButton = confirmation.showCloseButton});
}

void GameInterface::HideConfirmation()
{
    if (mManager)
        if (NoticeDialog* notice = mManager->dialogBoxManager.GetDialogCached<NoticeDialog>())
            notice->Hide();
}

void GameInterface::ShowSmallInfo(const std::string& message)
{
    ShowNotice({.title = message}, NoticeKind::Info);
}

void GameInterface::ShowBlock(const std::string& title, const std::string& content)
{
    ShowNotice({.title = title, .content = content, .confirmLabel = Localise(kOk)});
}

void GameInterface::ShowRateGame(Action onHidden)
{
    // Not asked yet: the game goes on as if the player had closed it.
    if (onHidden)
        onHidden();
}

void GameInterface::ShowGenericError(game::GenericError error)
{
    ShowNotice({.title = Localise(error.title),
                .content = Localise(error.body),
                .confirmLabel = Localise(error.button),
                .onConfirm = std::move(error.action)});
}

void GameInterface::ShowNoAdverts()
{
    ShowNotice({.title = Localise(kWentWrong), .content = Localise(kTryAgain), .confirmLabel = Localise(kOk)});
}

void GameInterface::ShowUnhandledError(const std::string& header, const std::string& errorText)
{
    ShowNotice({.title = header, .content = errorText, .confirmLabel = Localise(kRetry), .onConfirm = Reload},
               NoticeKind::Fault);
}

bool GameInterface::IsShowingAnyDialog(bool ignoreLoading) const
{
    return mManager && mManager->dialogBoxManager.IsShowingAnyDialog(ignoreLoading);
}

bool GameInterface::HideClosableDialogs()
{
    return mManager && mManager->dialogBoxManager.HideClosableDialogs();
}

// Tutorial

void GameInterface::LoadScene(Action onComplete)
{
    mRoutines.After(NextFrame(), [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
}

}
