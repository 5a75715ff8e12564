#include "ui/squad/training/FitnessScreen.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/FitnessManager.h"
#include "game/career/SquadService.h"
#include "game/economy/FinancesManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/design/DesignData.h"
#include "model/team/SquadUserData.h"
#include "model/team/Team.h"
#include "platform/core/FrameLoop.h"
#include "services/Services.h"
#include "ui/controls/PlayerSortUtility.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/framework/navigation/currency/UICurrencyWidget.h"
#include "ui/widgets/PlayerEntries.h"

#include <cmath>
#include <fmt/format.h>

namespace ui
{
namespace
{

constexpr TextId kWatchAdvert = MainText(3204);

game::Game& TheGame()
{
    return game::Game::instance();
}

bool HasTeaBreak()
{
    return TheGame().financesManager.CanAffordTransaction(1, model::Currency::TeaBreak);
}

/// What the backend restores, shown as it rounds it.
std::string Restored(float points)
{
    return fmt::format("+{}", static_cast<int>(std::nearbyint(points)));
}

}

// A tired card's row

void UIFitnessScreenEntry::OnCreate()
{
    UIPlayerInfoEntry::OnCreate();
    useButton.OnClick(lifetime, [this] { OnUseButton(); });
}

void UIFitnessScreenEntry::OnEnable()
{
    if (mPlayer)
        SetInteractionState();
}

void UIFitnessScreenEntry::Setup(const model::CricketerPtr& card, Recovery callback)
{
    UIPlayerInfoEntry::Setup(card, {});
    mCallback = std::move(callback);
    if (fitnessEntry && mPlayer)
        fitnessEntry->Setup(mPlayer.get());
    const auto design = model::DesignData::instance();
    // The button shows what a tea break restores.
    useButton.SetText(Restored(design->fitnessRecoveredTeaBreak));
    advertAmount.SetText(Restored(design->fitnessRecoveredWatchAd));
    if (mPlayer && !mPlayer->isUnknown())
    {
        const std::string name = mPlayer->visualData().initialNameAccessor();
        useButton.Set("tag", fmt::format("tea break {}", name));
        if (m_AdButton)
            m_AdButton->node.Set("tag", fmt::format("advert {}", name));
    }
    SetInteractionState();
    if (m_AdButton)
        m_AdButton->Setup(kWatchAdvert.ToString(), 0, 0, {}, lifetime.Guard([this] { OnAdButton(); }));
}

void UIFitnessScreenEntry::OnAdButton()
{
    // The recovery is asked for only once the advert has been watched to its end.
    services::Services::instance().ads.RequestAdvert(services::AdPlacementType::RecoverFitness,
                                                     lifetime.Guard([this](bool watched) {
                                                         if (watched && mCallback && mPlayer)
                                                             mCallback(mPlayer->uid, true);
                                                     }));
}

void UIFitnessScreenEntry::Bind(const PlayerGridRow& row)
{
    auto* screen = dynamic_cast<FitnessScreen*>(UIManager::instance().GetScreen(game::Screen::FitnessScreen));
    if (!screen)
        return UIPlayerInfoEntry::Bind(row);
    Setup(row.player, [screen](const std::string& uid, bool watchAd) { screen->RecoverFitness(uid, watchAd); });
}

void UIFitnessScreenEntry::SetInteractionState() const
{
    if (useButton)
        useButton.SetInteractabilityState(mPlayer && mPlayer->CanRecoverFitness() && HasTeaBreak());
}

void UIFitnessScreenEntry::OnUseButton() const
{
    if (!mPlayer || !game::Game::isActive())
        return;
    if (mPlayer->CanRecoverFitness() && HasTeaBreak())
    {
        if (mCallback)
            mCallback(mPlayer->uid, false);
        return;
    }
    // Without a tea break the row leads to where they are sold.
    UIManager::instance().Open(game::StoreSection{game::StoreMode::Consumable});
}

// The timer without a look

void UIFitnessFullTimerWidget::OnUpdate()
{
    UIBase::OnUpdate();
    if (mUpdateTime < 0)
        mUpdateTime = 1;
    else
        mUpdateTime -= FrameLoop::instance().frame().deltaTime;
}

void UIFitnessFullTimerWidget::OnTick()
{
    UILoadingDialogBox::HideDialog();
}

// The screen

void FitnessScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::ShowBoth, .showHomeButton = true, .showBackButton = true};
    if (fullTimerWidget)
        widgets.push_back(fullTimerWidget.get());
    for (const scene::Toggle& toggle : sortToggles)
        toggle.SetIsOn(false);
}

void FitnessScreen::OnStart()
{
    // A card sold from a dialog over the list leaves the list once the squad has been built again without it.
    if (app::App::exists())
        app::App::instance().FollowGames(lifetime, [this](game::Game& game) {
            game.Watch<model::SquadUserData>(lifetime, [this, &game](const model::SquadUserData*) {
                game.squadService.WhenRebuilt(lifetime.Guard([this] {
                    if (UIManager::exists() && UIManager::instance().currentScreen() == this)
                        SetTeamPlayers();
                }));
            });
        });
    SetupWallet();
    if (positionGridList)
        positionGridList->HideAllEntries();
    for (int i = 0; i < std::min(sortToggles.size(), ToIndex(SortType::Count)); ++i)
        sortToggles[i].OnValueChanged(lifetime, [this, i](bool isOn) { OnSort(isOn, static_cast<SortType>(i)); });
    SetupPlayersWidget();
    UIScreen::OnStart();
}

void FitnessScreen::OnEnter()
{
    UIScreen::OnEnter();
    SetupWallet();
    // The rows are built again on every entry: a refresh after the timers' update must show the new fitness, and the
    // toggle of a sort that is already on does not change.
    if (ToIndex(mSortType) < sortToggles.size() && !sortToggles[ToIndex(mSortType)].isOn())
        sortToggles[ToIndex(mSortType)].SetIsOn(true);
    else
        SetTeamPlayers();
}

void FitnessScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    // An update that the fitness manager dropped, or one that failed, never calls back: its mark would stop every
    // later update, so it goes once nothing can answer it any more.
    game::FitnessManager& fitness = TheGame().fitnessManager;
    if (mRequestingRecoverTimer && !fitness.IsUpdatingTimers())
        mRequestingRecoverTimer = false;
    if (fitness.ShouldRecoverTimers())
        OnRecoverTimer();
}

void FitnessScreen::OnSort(bool isOn, SortType type)
{
    if (!isOn)
        return;
    mSortType = type;
    SetTeamPlayers();
}

void FitnessScreen::SetTeamPlayers()
{
    if (!positionGridList)
        return;
    positionGridList->HideAllEntries();

    mPlayers = TheGame().team().squadManager.cricketers();
    const PlayerSortUtility::Comparison byOverall = [](const model::Cricketer& a, const model::Cricketer& b) {
        return a.GetOverall01() < b.GetOverall01() ? -1 : a.GetOverall01() > b.GetOverall01() ? 1 : 0;
    };
    const PlayerSortUtility::Comparison byFitness = [](const model::Cricketer& a, const model::Cricketer& b) {
        return a.fitnessNum() - b.fitnessNum();
    };
    PlayerSortUtility::SortPlayersCustom(mPlayers, mSortType == SortType::Overall ? byOverall : byFitness, false);
    std::erase_if(mPlayers, [](const model::CricketerPtr& card) { return !card->CanRecoverFitness(); });

    for (const model::CricketerPtr& card : mPlayers)
    {
        PlayerGridRow& row = positionGridList->GetOrCreateItem(card->data().position);
        row.Setup(card);
        row.SetActive(true);
    }
    // The rows keep the chosen sort: the grid's own sort by rating would undo a sort by fitness.
    for (int position = 0; position < ToIndex(model::Position::Count); ++position)
        if (UIPlayerGridList* grid = positionGridList->Grid(static_cast<model::Position>(position)))
            grid->OnToggled(UIPlayerGridList::SortType::Filled, true, false);
    positionGridList->RefreshOrder(false);
    positionGridList->node.Set("rows", static_cast<int>(mPlayers.size()));
    positionGridList->SetActive(ToIndex(model::Position::Count));
    // The screen says itself why the list is empty, in place of the list's own notice.
    scene::Node(positionGridList.get(), "m_EmptyContainers").SetActive(false);
    emptyContainers.SetActive(mPlayers.empty());
    // The counts follow the list, which is built again after each recovery and on each entry.
    SetupPlayersWidget();
}

void FitnessScreen::RecoverFitness(const std::string& uid, bool watchAd)
{
    TheGame().fitnessManager.RequestRecoverFitness(uid, watchAd, lifetime.Guard([this] {
        SetTeamPlayers();
        SetupWallet();
    }));
}

void FitnessScreen::OnRecoverTimer()
{
    if (mRequestingRecoverTimer)
        return;
    mRequestingRecoverTimer = true;
    TheGame().fitnessManager.UpdateSquadTimers(true, lifetime.Guard([this] {
        UIManager::instance().RefreshCurrentScreen(true);
        mRequestingRecoverTimer = false;
    }));
}

void FitnessScreen::SetupPlayersWidget() const
{
    if (playersWidget)
        playersWidget->Setup();
}

void FitnessScreen::SetupWallet() const
{
    if (teabreakWidget)
        teabreakWidget->Setup(model::Currency::TeaBreak);
}

// Fitness boosts

void FitnessBoostsScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::ShowBoth, .showHomeButton = true, .showBackButton = true};
}

}
