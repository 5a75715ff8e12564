/*
 * Runs the squad view: it splits one position's cards into starter slots and pages of reserves,
 * and turns presses into swaps, formation changes, sales and fitness requests. Most changes end in
 * MarkDirtyAndRefresh, which rebuilds the cards from the squad manager and then the ratings,
 * formation counts and buttons. Swaps stay local until SyncingUserData sends them, so the actions
 * that sell, list, withdraw or heal a card call it first and run again from its callback. The
 * uid-to-widget map ties the parts together: selection, scrolling and swap animations find a
 * card's widget through it, so it must be rebuilt before they run. Replies from the squad, auction
 * and fitness services come back through lifetime guards.
 */
#include "ui/squad/SquadScreen.h"

#include "app/App.h"
#include "client/Client.h"
#include "client/calls/Calls.h"
#include "foundation/text/NumberPattern.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/PlayerKVO.h"
#include "game/career/AchievementManager.h"
#include "game/career/FitnessManager.h"
#include "game/career/MatchPreparationManager.h"
#include "game/career/NotificationsManager.h"
#include "game/career/SquadService.h"
#include "game/economy/AuctionManager.h"
#include "model/design/DesignData.h"
#include "model/team/SquadUserData.h"
#include "services/Services.h"
#include "ui/controls/Paging.h"
#include "ui/framework/BuiltScreens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/squad/orders/PlayerOrderScreen.h"
#include "ui/squad/player/UISellPlayerDialogBox.h"

#include <algorithm>
#include <cmath>

namespace ui
{

namespace
{

using model::CricketerList;
using model::CricketerPtr;

// Toggles, rating labels and the sums in PositionRatings are indexed by ToIndex(Position), so this
// count has to agree with the four positions and with the array size in that method's declaration.
constexpr int kPositionCount = 4;

game::Game& TheGame()
{
    return game::Game::instance();
}

model::SquadManager& Squad()
{
    return TheGame().team().squadManager;
}

bool IsPlaceholder(const CricketerPtr& card)
{
    return !card || card->isUnknown();
}

}

void SquadScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::ShowBoth, .showHomeButton = true, .showBackButton = true};
    if (cardView)
        scrollBehaviour = scene::Attach<ScrollToBehaviourKVO>(cardView);
    // The page size is a divisor in lastPage, so a layout value of 0 or less becomes 1. Without
    // the entry the default stays.
    if (node.Has("entriesPerPage"))
        m_EntriesPerPage = std::max(1, node.GetInt("entriesPerPage"));
    BindControls();
}

void SquadScreen::BindControls()
{
    for (int i = 0; i < positionToggles.size(); ++i)
        positionToggles[i].OnValueChanged(lifetime, [this, i](bool isOn) {
            // Changing tab can report both the tab going off and the one going on. Reacting to the
            // second alone rebuilds the cards once, for the new position.
            if (isOn)
                OnPositionToggled(Position{i});
        });
    // The order editor is a screen of its own; until the game has it, nothing leads there.
    const bool hasOrderScreen = IsScreenBuilt(game::Screen::PlayerOrderScreen);
    battingOrderButton.SetActive(hasOrderScreen);
    bowlingOrderButton.SetActive(hasOrderScreen);
    battingOrderButton.OnClick(lifetime,
                               [] { UIManager::instance().Open(PlayerOrderTab{model::PlayerOrder::Batting}); });
    bowlingOrderButton.OnClick(lifetime,
                               [] { UIManager::instance().Open(PlayerOrderTab{model::PlayerOrder::Bowling}); });
    formationButton.OnClick(lifetime, [this] {
        if (formationPopup)
            formationPopup->Show([this](int index) { OnSelectFormation(index); }, mCurrentFormation);
    });
    autoPickButton.OnClick(lifetime, [this] { OnAutoPickButton(); });
    m_LeftButton.OnClick(lifetime, [this] { ChangePage(false); });
    m_RightButton.OnClick(lifetime, [this] { ChangePage(true); });
    // The loading dialog stays up until the rankings screen has been asked for, so the player
    // can't press anything on this screen between the two. The reply captures nothing from the
    // screen and so does not depend on it still being there.
    m_RankingsScreenButton.OnClick(lifetime, [] {
        UILoadingDialogBox::ShowDialog();
        app::App::instance().client.teamLoader.RefreshCricketerStats(TheGame().player->sharedTeam(), [] {
            UIManager::instance().ChangeScreen(game::Screen::PlayerRankingsScreen);
            UILoadingDialogBox::HideDialog();
        });
    });
}

void SquadScreen::OnStart()
{
    UIScreen::OnStart();
    // OnEnter indexes the toggles by position, so a layout with another number of them is logged
    // and the rest of the setup is skipped.
    if (positionToggles.size() != kPositionCount)
        return Debug::LogError("SquadScreen positionToggles not setup correctly");
    if (selectCricketerWidget)
    {
        selectCricketerWidget->OnStart([this] { OnProfileButton(); }, [this] { OnSwapButton(); });
        // The bubble's profile button leads to the player dialog, so a layout without that dialog
        // hides the button.
        selectCricketerWidget->node.FindDeep("profileButton").SetActive(bool(playerDialogBox));
    }
    // A page's cards are built with the screen, while the game loads, rather than on its first opening.
    for (int entry = 0; entry < m_EntriesPerPage; ++entry)
        reservePlayerList.GetOrCreateItem(entry);
    reservePlayerList.HideAllEntries();
    if (playerDialogBox)
    {
        playerDialogBox->SetActive(false);
        playerDialogBox->OnStart();
        playerDialogBox->OnRecoverFitness.Connect(lifetime, [this](bool watchAd) { OnRecoverFitnessButton(watchAd); });
        playerDialogBox->OnRecoverInjury.Connect(lifetime, [this] { OnRecoverFitnessButton(false); });
        playerDialogBox->OnSellButton.Connect(lifetime, [this] { OnSellButton(); });
    }
    if (formationPopup)
    {
        formationPopup->OnStart();
        formationPopup->Hide();
    }
    if (swapCricketerWidget)
        swapCricketerWidget->SetActive(false);
}

// The data is marked dirty on each entry because the squad may have changed while another screen
// was open; RefreshData would otherwise keep the old cards.
void SquadScreen::OnEnter()
{
    mIsDataDirty = true;
    if (scrollBehaviour)
        scrollBehaviour->OnEnter();
    UIScreen::OnEnter();
    RefreshData();
    // A tab that is on already shows what the reload has just built.
    positionToggles[ToIndex(mSelectedPosition)].SetIsOn(true);
    const bool hasRankings = HasPlayedLeagueMatch();
    m_RankingsScreenButton.SetInteractable(hasRankings);
    rankingsLocked.SetActive(!hasRankings);
    SetCanvasGroupInteractable(true);
}

// The whole chain has to be there: no league data, no career data in it, or no previous match for
// this team gives false, and OnEnter then locks the rankings.
bool SquadScreen::HasPlayedLeagueMatch() const
{
    const model::Team& team = TheGame().team();
    const auto& league = team.leagueUserData();
    return league && league->careerLeagueData && league->careerLeagueData->GetPreviousMatch(team.playfabID);
}

void SquadScreen::OnExit()
{
    // The flag is read and cleared in one step, so several saves during one visit give one
    // analytics event, and a visit without a completed save gives none.
    if (std::exchange(mSquadChanged, false))
        services::Services::instance().analytics.tarnwick.SendAnalyticsEvent(services::AnalyticsEvent::SquadChange);
    HidePopups();
    if (selectCricketerWidget)
        selectCricketerWidget->Hide();
    if (swapCricketerWidget)
        swapCricketerWidget->Hide();
    // Closing the chooser hands its formation on, which the save of the held change has sent already.
    if (formationPopup && formationPopup->node.activeSelf())
        formationPopup->Hide();
    // Dropping the selection and renewing the pick means a scroll still under way can't open the
    // bubble after the screen has been left.
    mSelectedPlayer.reset();
    mPick.Renew();
    Squad().ClearAllNewPlayers();
    UIScreen::OnExit();
    TheGame().matchPreparationManager.CheckCompletion({model::MatchPrepCategory::EquipHighestOVRPlayers});
    TheGame().achievementManager.EvaluateCriteriaAchievements(model::AchievementArea::OVR);
}

void SquadScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    if (scrollBehaviour)
        scrollBehaviour->OnUpdate();
    // An update that the fitness manager dropped, that failed, or that a running save did not keep, never calls
    // back: its mark would stop every later update, so it goes once nothing can answer it any more.
    if (mRequestingRecoverTimer && !mSyncingUserData && !TheGame().fitnessManager.IsUpdatingTimers())
        mRequestingRecoverTimer = false;
    if (!mRequestingRecoverTimer && TheGame().fitnessManager.ShouldRecoverTimers())
        RequestTimerUpdate();
}

// The mark goes up before anything is sent, so that OnUpdate does not ask again on the next frame.
// Local changes are saved first, with the timer update as the save's callback; when there is
// nothing to save, SyncingUserData returns false without running it and it is called here instead.
void SquadScreen::RequestTimerUpdate()
{
    mRequestingRecoverTimer = true;
    const auto update = [this] {
        TheGame().fitnessManager.UpdateSquadTimers(true, lifetime.Guard([this] {
            MarkDirtyAndRefresh();
            mRequestingRecoverTimer = false;
        }));
    };
    if (!SyncingUserData(update))
        update();
}

// Refusing the change and keeping its resume action are one step: when SyncingUserData starts a
// save it returns true, the change is held, and resume runs once the reply is in. With no resume
// action nothing could continue the change later, so it is allowed at once, as it is when no game
// is active.
bool SquadScreen::AllowScreenChange(std::function<void()> resume)
{
    if (!resume || !game::Game::isActive())
        return true;
    return !SyncingUserData(std::move(resume));
}

bool SquadScreen::OnRequest(const game::HideSquadPopups&)
{
    if (!AnyPopupVisible())
        return false;
    HidePopups();
    RefreshNavigation();
    RefreshData();
    return true;
}

// The press counts as handled when a popup was there to close. A second press then finds none and
// is left to the game state.
game::NavigationResult SquadScreen::OnBackButton()
{
    return OnRequest(game::HideSquadPopups{}) ? game::NavigationResult::HandledByScreen
                                              : game::NavigationResult::LetGameStateHandle;
}

// A popup that is active but fully transparent counts as closed, so the back button is not spent
// on something the player can't see.
bool SquadScreen::AnyPopupVisible() const
{
    return playerDialogBox && playerDialogBox->node.activeInHierarchy() && playerDialogBox->node.alpha() > 0;
}

void SquadScreen::HidePopups()
{
    if (playerDialogBox && playerDialogBox->node.activeSelf())
        playerDialogBox->Hide();
}

void SquadScreen::RefreshScreen()
{
    if (UIManager::instance().currentScreen() == this)
        return MarkDirtyAndRefresh();
    UIManager::instance().ChangeScreen(game::Screen::SquadScreen);
}

// Saving

bool SquadScreen::SyncingUserData(std::function<void()> callback)
{
    // Minus one stands for no chooser in the layout, and fails the first test below.
    const int chosen = formationPopup ? formationPopup->SelectedFormationID() : -1;
    const std::vector<model::FormationData>& formations = model::DesignData::instance()->formations;
    if (chosen >= 0 && chosen != mCurrentFormation.index && chosen < std::ssize(formations))
    {
        if (mSyncingUserData)
            return true;
        mSyncingUserData = true;
        mSaveLoading = client::HoldLoadingDialog();
        // The formation is copied because the reply arrives later and stores it as the current
        // one.
        const model::FormationData formation = formations[chosen];
        const model::Team::Selection eleven = model::Team::AutoSelectFormation(formation, TheGame().team().players());
        TheGame().squadService.ChangeFormation(formation.index, eleven.players,
                                               lifetime.Guard([this, formation, callback] {
                                                   // The current formation and the cleared flag must be
                                                   // in place before the callback runs. The callback
                                                   // usually calls SyncingUserData again, and would
                                                   // otherwise find the same formation still to send,
                                                   // or a save still running, and be dropped.
                                                   mCurrentFormation = formation;
                                                   mSyncingUserData = false;
                                                   mSquadChanged = true;
                                                   client::RunIfSet(callback);
                                                   mSaveLoading = {};
                                               }));
        return true;
    }
    if (!Squad().HasLocalSwapChanges())
        return false;
    if (mSyncingUserData)
        return true;
    mSyncingUserData = true;
    mSaveLoading = client::HoldLoadingDialog();
    TheGame().squadService.ExecuteDirtySwaps(lifetime.Guard([this, callback] {
        mSyncingUserData = false;
        mSquadChanged = true;
        client::RunIfSet(callback);
        mSaveLoading = {};
    }));
    return true;
}

// Tabs and cards

void SquadScreen::OnPositionToggled(Position position)
{
    // The bubble stands over a card of the old tab, which is about to be replaced.
    if (selectCricketerWidget)
        selectCricketerWidget->Hide();
    mSelectedPosition = position;
    SetupCricketers();
    for (const scene::Node& container : positionContainers)
        container.SetActive(container.GetInt("position") == ToIndex(position));
    autoPickButton.SetInteractable(Squad().CanUpgradeSquad(position));
}

// Rebuilds both halves of the tab in the squad manager's order. The slots are all hidden first, so
// those without a starter stay empty, and the map is cleared because its widgets are about to take
// other cards. It ends on the first page of reserves, whichever page was open before.
void SquadScreen::SetupCricketers()
{
    mCricketerWidgets.clear();
    m_ReserveCricketers.clear();
    for (UISquadCricketerWidget* slot : starters)
        if (slot)
            slot->SetActive(false);

    int slotIndex = 0;
    for (const CricketerPtr& card : Squad().GetPlayersOrdered(mSelectedPosition))
    {
        if (!card->IsStarter())
        {
            m_ReserveCricketers.push_back(card);
            continue;
        }
        UISquadCricketerWidget* slot = starters[slotIndex];
        if (!slot)
            continue;
        ++slotIndex;
        // A press on a starter leads straight to the player dialog, so without that dialog its
        // card gets no press handler.
        if (playerDialogBox)
            slot->Setup(card, [this](const CricketerPtr& picked) { OnSelectCricketer(picked, false); });
        else
            slot->Setup(card);
        mCricketerWidgets[card->uid] = slot;
        slot->SetActive(true);
    }
    SetupReserves();
    reserveSize.SetText(std::to_string(m_ReserveCricketers.size()));
    reserveEmpty.SetActive(m_ReserveCricketers.empty());
}

// Zero-based. With 10 entries a page, 20 reserves give 19 / 10 = 1, so two pages, and 21 give 20 /
// 10 = 2, so three. An empty list still has page 0, which is shown as 1/1.
int SquadScreen::lastPage() const
{
    const int count = static_cast<int>(m_ReserveCricketers.size());
    return count == 0 ? 0 : (count - 1) / m_EntriesPerPage;
}

void SquadScreen::SetupReserves()
{
    // The arrows and page number appear from the first reserve that does not fit: with 10 entries
    // a page, 10 reserves need none and 11 do.
    const bool paged = std::ssize(m_ReserveCricketers) >= m_EntriesPerPage + 1;
    m_PageObject.SetActive(paged);
    m_CurrentPage = 0;
    m_LeftButton.SetInteractable(false);
    m_RightButton.SetInteractable(paged);
    SetupPage();
}

void SquadScreen::SetupPage()
{
    // Only the page on show has widgets: a squad of thousands would otherwise build thousands of cards.
    const int first = m_CurrentPage * m_EntriesPerPage;
    // The last page may be short: with 23 reserves and 10 a page, page 2 starts at 20 and shows 3.
    // The clamp also keeps the count from going below zero.
    const int count = std::clamp(static_cast<int>(m_ReserveCricketers.size()) - first, 0, m_EntriesPerPage);
    // Reserve widgets are reused from page to page, so the uids of the previous page must go, or
    // WidgetOf would return a widget that now shows another card. Starters keep their entries.
    // This has to come before Show, as it reads the card each widget still holds.
    for (auto it = mCricketerWidgets.begin(); it != mCricketerWidgets.end();)
        it = it->second->cricketer() && it->second->cricketer()->IsStarter() ? std::next(it)
                                                                             : mCricketerWidgets.erase(it);
    reservePlayerList.Show(count, [&](UISquadCricketerWidget& entry, int i) {
        const CricketerPtr& card = m_ReserveCricketers[first + i];
        entry.Setup(card, [this](const CricketerPtr& picked) { OnSelectCricketer(picked, true); });
        mCricketerWidgets[card->uid] = &entry;
    });
    m_PageNumberText.SetText(fmt::format("{}/{}", m_CurrentPage + 1, lastPage() + 1));
}

void SquadScreen::ChangePage(bool forward)
{
    const int last = lastPage();
    m_CurrentPage = StepPage(m_CurrentPage, forward, last);
    // The bubble belongs to a card on the page being left, and that card's widget is about to show
    // another one.
    if (selectCricketerWidget)
        selectCricketerWidget->Hide();
    SetupPage();
    SetPageArrows(m_LeftButton, m_RightButton, m_CurrentPage, last);
}

UISquadCricketerWidget* SquadScreen::WidgetOf(const std::string& uid) const
{
    const auto found = mCricketerWidgets.find(uid);
    return found == mCricketerWidgets.end() ? nullptr : found->second;
}

// Starters arrive with showOptions false and open the dialog at once. Reserves are first scrolled
// into view and then get the bubble, since its position is worked out from where the card stands
// after the scroll. Without a scroll behaviour or a widget there is nothing to wait for.
void SquadScreen::OnSelectCricketer(const CricketerPtr& card, bool showOptions)
{
    if (IsPlaceholder(card))
        return;
    mSelectedPlayer = card;
    if (!showOptions)
        return OnProfileButton();
    mPick.Renew();
    UISquadCricketerWidget* widget = WidgetOf(card->uid);
    if (!scrollBehaviour || !widget)
        return ShowSelectWidget();
    scrollBehaviour->SetScrollTarget(widget->node, ScrollToBehaviourKVO::Mode::Vertical, false,
                                     mPick.Guard([this] { ShowSelectWidget(); }));
}

void SquadScreen::ShowSelectWidget()
{
    // The widget is looked up again here and not handed over by the scroll, because the cards may
    // have been rebuilt in the meantime. A card no longer on show opens nothing.
    UISquadCricketerWidget* widget = mSelectedPlayer ? WidgetOf(mSelectedPlayer->uid) : nullptr;
    if (!widget || !selectCricketerWidget)
        return;
    // Over the card, kept clear of the bars. The bubble stands on the screen itself.
    const scene::Node bubble = selectCricketerWidget->node;
    const scene::Rect card = widget->node.canvasRect();
    const scene::Rect area = mainCanvasGroup.canvasRect();
    const scene::Rect size = bubble.rect();
    // Centres the bubble on the card and then pushes it inside the area. A card at 100 and 80 wide
    // with a bubble 200 wide gives 100 + (80 - 200) / 2 = 40; in an area that starts at 60 it
    // becomes 60. std::clamp needs its lower bound no greater than its upper one, so the bubble
    // must fit in the area.
    const float x = std::clamp(card.x + (card.width - size.width) / 2, area.x, area.x + area.width - size.width);
    const float y = std::clamp(card.y + (card.height - size.height) / 2, area.y, area.y + area.height - size.height);
    bubble.SetPosition(node.FromCanvas({x, y}));
    selectCricketerWidget->SelectCricketer(mSelectedPlayer);
    selectCricketerWidget->Open();
}

void SquadScreen::OnProfileButton()
{
    if (selectCricketerWidget)
        selectCricketerWidget->Hide();
    if (playerDialogBox && !IsPlaceholder(mSelectedPlayer))
        playerDialogBox->Show(mSelectedPlayer);
}

void SquadScreen::OnSwapButton()
{
    if (selectCricketerWidget)
        selectCricketerWidget->Hide();
    if (!mSelectedPlayer)
        return;
    const model::SquadManager& squad = Squad();
    // When the same cricketer, by databaseId, already starts, the swap may replace that starter
    // and no other, or the eleven would hold him twice. There is then no choice to offer, so the
    // swap happens at once. If that starter isn't among those of the tab's position, nothing
    // happens.
    if (squad.HasDuplicateInStarters(mSelectedPlayer.get()))
    {
        for (const CricketerPtr& starter : squad.GetStarters(mSelectedPosition))
            if (starter->databaseId == mSelectedPlayer->databaseId)
                return SwapCricketer(starter);
        return;
    }
    CricketerList candidates = squad.GetStarters(mSelectedPosition);
    // Strongest first; the sort is stable, so starters with equal ratings keep the squad's order.
    std::ranges::stable_sort(candidates, std::greater{}, &model::Cricketer::GetOverall01);
    if (!swapCricketerWidget || candidates.empty())
        return;
    swapCricketerWidget->Setup(mSelectedPlayer, candidates, [this](const CricketerPtr& out) {
        SwapCricketer(out);
        if (swapCricketerWidget)
            swapCricketerWidget->Hide();
    });
    swapCricketerWidget->Open();
}

// Swaps in the local squad and animates both cards. Presses are blocked from the start and given
// back by the animation, or directly when the incoming card has no widget to animate.
void SquadScreen::SwapCricketer(const CricketerPtr& out)
{
    if (!mSelectedPlayer || !out)
        return;
    SetCanvasGroupInteractable(false);
    // A copy of its own, because the refresh below replaces mSelectedPlayer while this card's uid
    // is still needed.
    const CricketerPtr in = mSelectedPlayer;
    Squad().SwapPlayers(*in, *out);
    // The rebuild moves both cards to their new widgets. PlaySwap before it would animate the
    // places they have just left.
    SetupCricketers();
    PlaySwap(out->uid);
    MarkDirtyAndRefresh();
    UISquadCricketerWidget* widget = WidgetOf(in->uid);
    if (!widget)
        return SetCanvasGroupInteractable(true);
    if (!scrollBehaviour)
        return PlaySwap(in->uid);
    scrollBehaviour->SetScrollTarget(widget->node, ScrollToBehaviourKVO::Mode::Vertical, false,
                                     lifetime.Guard([this, uid = in->uid] { PlaySwap(uid); }));
}

// A card without a widget, such as a reserve on another page, is passed over.
void SquadScreen::PlaySwap(const std::string& uid) const
{
    if (UISquadCricketerWidget* widget = WidgetOf(uid))
        widget->swapAnimator().Play("Swap");
}

void SquadScreen::OnAutoPickButton()
{
    SetCanvasGroupInteractable(false);
    if (selectCricketerWidget)
        selectCricketerWidget->Hide();
    // Uids are gathered instead of widgets, since the rebuild below gives the cards new ones. Both
    // sides of each change are animated, after the last rebuild.
    std::vector<std::string> swapped;
    for (const model::SquadManager::LineupChange& change : Squad().GetBestLineup(mSelectedPosition, mCurrentFormation))
    {
        // A change with one side missing is no exchange and is skipped.
        if (!change.leaving || !change.entering)
            continue;
        mIsDataDirty = true;
        Squad().SwapPlayers(*change.entering, *change.leaving);
        swapped.push_back(change.leaving->uid);
        swapped.push_back(change.entering->uid);
    }
    // With nothing to swap no animation plays, and so nothing would give the cards back.
    if (!mIsDataDirty || swapped.empty())
        return SetCanvasGroupInteractable(true);
    SetupCricketers();
    MarkDirtyAndRefresh();
    for (const std::string& uid : swapped)
        PlaySwap(uid);
}

// The chosen formation comes with an eleven picked afresh from all the team's players, and both go
// out in one request. The current formation isn't touched here: the reply triggers a reload, which
// reads it from the squad record. Choosing the formation already in use sends nothing.
void SquadScreen::OnSelectFormation(int index)
{
    if (index == mCurrentFormation.index)
        return;
    const std::vector<model::FormationData>& formations = model::DesignData::instance()->formations;
    if (index < 0 || index >= std::ssize(formations))
        return;
    const model::Team::Selection eleven =
        model::Team::AutoSelectFormation(formations[index], TheGame().team().players());
    TheGame().squadService.ChangeFormation(index, eleven.players, lifetime.Guard([this] { MarkDirtyAndRefresh(); }));
}

// Reloading

void SquadScreen::MarkDirtyAndRefresh()
{
    mIsDataDirty = true;
    RefreshData();
}

// The cards, the selection and the player dialog are rebuilt when the data is dirty; ratings,
// formation and buttons are redone on each call. Closing a popup uses the lighter path and so
// keeps the open page of reserves.
void SquadScreen::RefreshData()
{
    if (mIsDataDirty)
    {
        SetupCricketers();
        // The selection is looked up again by uid, so that it refers to the card the squad holds
        // now and not to one from before the reload. An empty uid identifies nothing and clears
        // the selection.
        mSelectedPlayer =
            mSelectedPlayer && !mSelectedPlayer->uid.empty() ? Squad().GetCricketer(mSelectedPlayer->uid) : nullptr;
        if (teamData)
            teamData->Setup(TheGame().team());
        if (playerDialogBox)
            playerDialogBox->Refresh();
        mIsDataDirty = false;
    }
    RefreshTeamRating();
    if (game::Game::isActive())
    {
        Debug::Log("RefreshNotifications");
        TheGame().notificationsManager.RefreshNotifications();
    }
    RefreshFormation();
    TheGame().notificationsManager.CheckSquadUpgradeNotifications();
    RefreshButtons();
}

// The stored formation id is used as an index into the design list. A team with no record yet gets
// id 0, and an id outside the list gives null, which callers must handle.
const model::FormationData* SquadScreen::FormationOfRecord() const
{
    const auto& record = TheGame().team().squadUserData();
    const std::vector<model::FormationData>& formations = model::DesignData::instance()->formations;
    const int id = record ? record->formationID : 0;
    return id >= 0 && id < std::ssize(formations) ? &formations[id] : nullptr;
}

void SquadScreen::RefreshFormation()
{
    // With no valid formation on record the last one stays, so the three counts still have
    // something to show.
    if (const model::FormationData* formation = FormationOfRecord())
        mCurrentFormation = *formation;
    batterCount.SetText(std::to_string(mCurrentFormation.batterCount));
    bowlerCount.SetText(std::to_string(mCurrentFormation.bowlerCount));
    allrounderCount.SetText(std::to_string(mCurrentFormation.allrounderCount));
}

void SquadScreen::RefreshButtons()
{
    autoPickButton.SetInteractable(Squad().CanUpgradeSquad(mSelectedPosition));
    mIsDataDirty = false;
    m_BattingOrderUpgradeNotification.SetActive(Squad().PlayerOrderUpgradeAvailable(model::PlayerOrder::Batting));
    m_BowlingOrderUpgradeNotification.SetActive(Squad().PlayerOrderUpgradeAvailable(model::PlayerOrder::Bowling));
}

// The divisor is the formation's number of places, not the number of cards, so an unfilled place
// lowers the rating: three batters rated 80 in a formation with four batting places give 240 / 4 =
// 60. Batters of 80, 81, 79 and 83 give 323 / 4 = 80.75, shown as 80. A position without places
// gives 0 instead of a division by zero.
std::array<float, 4> SquadScreen::PositionRatings(const CricketerList& starters, const model::FormationData& formation)
{
    std::array<float, kPositionCount> sums{};
    for (const CricketerPtr& starter : starters)
        sums[ToIndex(starter->data().position)] += static_cast<float>(starter->GetOverallForUI());
    const auto average = [](float sum, int places) { return places > 0 ? sum / static_cast<float>(places) : 0.0f; };
    std::array<float, kPositionCount> ratings{};
    ratings[ToIndex(Position::WicketKeeper)] = sums[ToIndex(Position::WicketKeeper)];
    ratings[ToIndex(Position::Batter)] = average(sums[ToIndex(Position::Batter)], formation.batterCount);
    ratings[ToIndex(Position::Bowler)] = average(sums[ToIndex(Position::Bowler)], formation.bowlerCount);
    ratings[ToIndex(Position::AllRounder)] = average(sums[ToIndex(Position::AllRounder)], formation.allrounderCount);
    for (float& rating : ratings)
        rating = std::floor(rating);
    return ratings;
}

void SquadScreen::RefreshTeamRating()
{
    // The formation is read from the record because RefreshData calls this before
    // RefreshFormation, when mCurrentFormation may still be the previous one.
    const model::FormationData* formation = FormationOfRecord();
    if (!formation)
        return;
    const std::array<float, kPositionCount> ratings = PositionRatings(TheGame().team().startingEleven(), *formation);
    for (int i = 0; i < kPositionCount; ++i)
        positionRatings[i].SetText(FormatNumber(ratings[i], "0.00"));
}

// Selling, releasing, listing and fitness

void SquadScreen::OnSellButton()
{
    // Starters can't be sold from here; they have to be swapped out first. Cards the player does
    // not own are refused too.
    if (!mSelectedPlayer || mSelectedPlayer->IsStarter() || !mSelectedPlayer->isOwnedByPlayer())
        return;
    UIManager::instance().dialogBoxManager.GetDialog<UISellPlayerDialogBox>().Show(
        mSelectedPlayer, [this] { OnQuickSell(); }, [this](int price) { OnAddToMarket(price); },
        [this](const std::string& itemId) { OnRemoveFromMarket(itemId); });
}

void SquadScreen::OnQuickSell()
{
    // When there are changes to save, this run stops and the save's callback starts the method
    // again. The selection is tested after that, so the rerun checks it afresh.
    if (SyncingUserData([this] { OnQuickSell(); }) || !mSelectedPlayer)
        return;
    HidePopups();
    UILoadingDialogBox::ShowDialog();
    TheGame().squadService.ReleasePlayers({mSelectedPlayer->uid}, lifetime.Guard([this] {
        UILoadingDialogBox::HideDialog();
        mSelectedPlayer.reset();
        MarkDirtyAndRefresh();
    }));
}

void SquadScreen::OnConfirmRelease()
{
    if (SyncingUserData([this] { OnConfirmRelease(); }) || !mSelectedPlayer)
        return;
    UILoadingDialogBox::ShowDialog();
    TheGame().squadService.ReleasePlayers({mSelectedPlayer->uid}, lifetime.Guard([this] {
        UILoadingDialogBox::HideDialog();
        mSelectedPlayer.reset();
        MarkDirtyAndRefresh();
        RefreshScreen();
    }));
}

void SquadScreen::OnAddToMarket(int price)
{
    if (SyncingUserData([this, price] { OnAddToMarket(price); }) || !mSelectedPlayer)
        return;
    HidePopups();
    // The result is not looked at: either way the selection is dropped and the cards are reloaded,
    // so the screen shows what the squad holds after the reply.
    TheGame().auctionManager.RequestAuctionPlayer(*mSelectedPlayer, price, lifetime.Guard([this](bool) {
        mSelectedPlayer.reset();
        MarkDirtyAndRefresh();
    }));
}

void SquadScreen::OnRemoveFromMarket(const std::string& itemId)
{
    // The id is captured by value, because the reference may be gone by the time the save returns.
    // The listing is found by this id alone, so no card has to be selected.
    if (SyncingUserData([this, itemId] { OnRemoveFromMarket(itemId); }))
        return;
    HidePopups();
    UILoadingDialogBox::ShowDialog();
    TheGame().auctionManager.RequestWithdrawAuction(itemId, lifetime.Guard([this](bool) {
        UILoadingDialogBox::HideDialog();
        mSelectedPlayer.reset();
        MarkDirtyAndRefresh();
    }));
}

// Serves both fitness and injury; an injury arrives with watchAd false. The selection and the
// player dialog are kept, so the refresh after the reply updates the dialog for the same card.
void SquadScreen::OnRecoverFitnessButton(bool watchAd)
{
    if (SyncingUserData([this, watchAd] { OnRecoverFitnessButton(watchAd); }) || !mSelectedPlayer)
        return;
    UILoadingDialogBox::ShowDialog();
    TheGame().fitnessManager.RequestRecoverFitness(mSelectedPlayer->uid, watchAd, lifetime.Guard([this] {
        UILoadingDialogBox::HideDialog();
        MarkDirtyAndRefresh();
    }));
}

}
