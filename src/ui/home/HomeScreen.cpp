/*
 * Runs the home screen: buttons are wired once at start, and an entry offers dialogs, fills the
 * cards and turns to a page. The cards read the game's managers afresh on entry, and optional
 * widgets that the layout lacks are passed over. Work that finishes later, such as rank lookups,
 * reward claims and the call that cancels a deletion, is tied to the screen's lifetime, so its
 * callbacks do not touch a screen that has gone.
 */
#include "ui/home/HomeScreen.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "contract/functions/AccountRecords.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "game/career/FitnessManager.h"
#include "game/career/LeaderboardManager.h"
#include "game/career/LeagueManager.h"
#include "game/career/MatchPreparationManager.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/FreeRewardManager.h"
#include "game/economy/PackManager.h"
#include "game/economy/StoreManager.h"
#include "game/economy/TradeChallengeManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/save/CareerXPUserData.h"
#include "services/Services.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"
#include "ui/framework/tutorial/TutorialManager.h"
#include "ui/home/dialogs/UINewsDialogBox.h"

#include <cmath>

namespace ui
{

namespace
{

using Localisation::Localise;
using model::LeagueProgress;

constexpr TextId kDeletionPendingTitle = MainText(744);
constexpr TextId kDeletionPendingBody = MainText(745);
constexpr TextId kKeepDeletion = MainText(693);
constexpr TextId kCancelDeletion = MainText(752);
constexpr TextId kDeletionCancelledTitle = MainText(750);
constexpr TextId kDeletionCancelledBody = MainText(751);

/// The warnings that the card before a match lists, most pressing first.
const std::vector<model::Notification> kPreparationWarnings = {
    model::Notification::FootballerMatchSelectableCritical,
    model::Notification::LowFitness,
    model::Notification::StrategyReminder,
    model::Notification::CaptainReminder,
    model::Notification::LowCohesion,
    model::Notification::NormalPlayUpgradeAvailable,
    model::Notification::PowerPlayUpgradeAvailable,
    model::Notification::FormationUpgradeAvailable,
    model::Notification::WickedKeeperUpgradeAvailable,
    model::Notification::BatterUpgradeAvailable,
    model::Notification::BowlerUpgradeAvailable,
    model::Notification::AllRounderUpgradeAvailable,
};

constexpr std::string_view kHomeEnterEvent = "Tutorial_HomeScreen_Enter";

game::Game& TheGame()
{
    return game::Game::instance();
}

// A user without a league record counts as being at LeagueStart, so callers need no null check of
// their own.
LeagueProgress UserLeagueProgress()
{
    const model::LeagueUserData* league = TheGame().leagueManager.leagueUserData();
    return league ? league->Progress() : LeagueProgress::LeagueStart;
}

}

// Takes the difference as fractional days and rounds it under the default rounding mode: 2.4 and
// 2.5 both give 2, and 3.5 gives 4. Less than half a day gives 0, and a moment well past gives a
// negative number.
int HomeScreen::DaysUntil(DateTime now, int64_t deletionTicks)
{
    const std::chrono::duration<double, std::ratio<86400>> days = FromTicks(deletionTicks) - now;
    return static_cast<int>(std::nearbyint(static_cast<float>(days.count())));
}

void HomeScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::ShowBoth, .showHomeButton = false, .showBackButton = false};
    widgets = {m_NavSectionController.get(), trainingWidget.get()};
}

void HomeScreen::OnStart()
{
    UIScreen::OnStart();
    m_BattingTacticsButton.OnClick(
        lifetime, [] { UIManager::instance().Open(game::TacticsOfSide{model::PlayerOrder::Batting}); });
    m_BowlingTacticsButton.OnClick(
        lifetime, [] { UIManager::instance().Open(game::TacticsOfSide{model::PlayerOrder::Bowling}); });
    for (const scene::Button& button : leagueTableButtons)
        button.OnClick(lifetime, [this] { OnLeagueTableButton(); });
    // The ranking page's table has its own, within its widget.
    if (leagueProgressWidget)
        for (const scene::Node& button : leagueProgressWidget->node.Find("leagueTableButtons").Each())
            scene::Button(button).OnClick(lifetime, [this] { OnLeagueTableButton(); });
    if (leagueWidget)
        leagueWidget->OnStart();
    if (competitionsButton)
        competitionsButton->OnStart();
}

void HomeScreen::OnEnter()
{
    ShowPendingDeletionNotice();
    TheGame().matchPreparationManager.CheckCompletion({});
    UIScreen::OnEnter();
    // The cards are filled after this whether or not a dialog came up, since its early return ends
    // just its own work.
    TryTriggerNextDialogBox();
    SetupCards();
}

void HomeScreen::OnExit()
{
    if (leagueWidget)
        leagueWidget->HidePreferenceWidget();
    UIScreen::OnExit();
}

void HomeScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    game::FitnessManager& fitness = TheGame().fitnessManager;
    if (!fitness.ShouldRecoverTimers())
        return;
    // Reached just when the manager says that timers are due. The answer may come later, so the
    // callback is guarded and looks for the widget again.
    fitness.UpdateSquadTimers(true, lifetime.Guard([this] {
        if (fitnessWidget)
            fitnessWidget->Setup();
    }));
}

void HomeScreen::ShowPendingDeletionNotice()
{
    const auto deletion = client::Client::instance().userDataManager.GetData<contract::GDPR_DeletionUserData>();
    // No record, or a timestamp of zero or less, means that no deletion is pending.
    if (!deletion || deletion->deletionTimestamp <= 0)
        return;
    const StringVariableParser days{.intValue1 = DaysUntil(TheGame().now(), deletion->deletionTimestamp)};
    auto& dialog = GetDialog<UIConfirmDialogBox>();
    // The one callback given asks for the deletion to be cancelled; the other is empty, so the
    // request to delete stands unless the player acts.
    dialog.Setup(
        game::ConfirmIcon::DeleteAccount, Localise(kDeletionPendingTitle, days), Localise(kDeletionPendingBody, days),
        [this] { OnCancelDelete(); }, {}, true, false, true);
    dialog.Show();
    dialog.SetupButtonLabels(Localise(kKeepDeletion), Localise(kCancelDeletion));
}

void HomeScreen::OnCancelDelete()
{
    // A null result changes nothing: the stored record stays, and the notice comes up again on the
    // next entry.
    client::Execute<contract::AzureFunction::GDPR_CancelAccountDeletionRequest>(
        {}, lifetime,
        [this](std::shared_ptr<contract::GDPR_DeletionUserData> result) {
            if (result)
                OnDeleteCanceled(*result);
        },
        {.hold = client::HoldLoadingDialog()});
}

void HomeScreen::OnDeleteCanceled(const contract::GDPR_DeletionUserData& result)
{
    // The answer replaces the stored record before the player is told, so that
    // ShowPendingDeletionNotice goes by the new timestamp on the next entry and not by the old
    // one.
    client::Client::instance().userDataManager.SetData(std::make_shared<contract::GDPR_DeletionUserData>(result));
    auto& dialog = GetDialog<UIConfirmDialogBox>();
    dialog.Setup(game::ConfirmIcon::DeleteAccount, Localise(kDeletionCancelledTitle), Localise(kDeletionCancelledBody),
                 {}, {}, true, false, true);
    dialog.Show();
}

void HomeScreen::TryTriggerNextDialogBox()
{
    game::Game& game = TheGame();
    // The order is the priority, and the short circuit lets one dialog through per call. If the
    // login reward has nothing to show but the upsell does, the three checks after it are not made
    // until this is called again.
    if (game.freeRewardManager.TryToShowLoginRewardDialog() || game.storeManager.TryToShowUpsellDialog() ||
        game.tradeChallengeManager.TryShowNextUpsale() || game.packManager.TryToShowUnclaimedPackDialog() ||
        TryShowUrgentNews())
        return;
    // Reached once no dialog has claimed the screen, so the tutorial and the checks after login
    // wait until the start-up dialogs are through.
    TutorialManager::RaiseScreenEvent(kHomeEnterEvent);
    services::Services::instance().notifications.PostLoginChecks();
}

bool HomeScreen::TryShowUrgentNews()
{
    // Null when nothing urgent is found; the return value tells the caller whether a dialog was
    // opened.
    const std::shared_ptr<game::NewsItem> urgent = UINewsDialogBox::FindUrgentNews();
    if (urgent)
        GetDialog<UINewsDialogBox>().ShowNews(*urgent);
    return urgent != nullptr;
}

void HomeScreen::PopupTutorialIntro()
{
    tutorialIntro.SetActive(true);
}

void HomeScreen::SetupCards()
{
    game::Game& game = TheGame();
    injuredPlayersContainer.SetActive(!game.team().squadManager.CanPlayMatch());
    if (leagueWidget)
        leagueWidget->OnEnter();
    for (UITeamData* card : playerTeam)
        card->Setup(game.team());
    if (leagueProgressWidget)
        leagueProgressWidget->Setup();
    if (fieldingWidget)
        fieldingWidget->Setup();
    SetupTraining();
    SetupMission();
    SetupQuickmatch();
    SetupRanks();
    SetupXP();
    SetupCup();
    if (matchPreparationWidget)
        matchPreparationWidget->Setup(kPreparationWarnings);
    if (m_BattingTacticSaveInfoWidget)
        m_BattingTacticSaveInfoWidget->Setup(model::PlayerOrder::Batting);
    if (m_BowlingTacticSaveInfoWidget)
        m_BowlingTacticSaveInfoWidget->Setup(model::PlayerOrder::Bowling);
    SetupAuction();
    SetupTradeChallenges();
    // Reads the league widget's state, and so comes after that widget's OnEnter above.
    SetBlocksInteractable();
    TurnToPage();
}

void HomeScreen::SetupTraining()
{
    if (trainingWidget)
        trainingWidget->Setup();
    if (fitnessWidget)
        fitnessWidget->Setup();
}

void HomeScreen::SetupMission()
{
    if (missionWidget)
        missionWidget->Setup();
}

void HomeScreen::SetupAuction()
{
    if (auctionWidget)
        auctionWidget->Setup();
}

void HomeScreen::SetupTradeChallenges()
{
    if (m_TradeChallengeWidget)
        m_TradeChallengeWidget->Setup();
}

void HomeScreen::SetupQuickmatch()
{
    game::Game& game = TheGame();
    // Both conditions must hold: energy of 3 during a live match leaves the markers off, and so
    // does energy of 0 with no match running.
    const bool canStart = !game.liveMatchManager.HasLiveMatch() && game.financesManager.energy() > 0;
    for (const scene::Node& marker : quickMatchEnergyAvailable)
        marker.SetActive(canStart);
    if (quickmatchRewardWidget)
        quickmatchRewardWidget->Setup();
}

// A row answers only while it still belongs to this screen; the manager may answer after a refresh.
void HomeScreen::SetupRanks()
{
    // BeginRequest numbers the lookup. If home is filled twice before the first answer arrives,
    // that answer carries an outdated number and is dropped, so it cannot overwrite the later one.
    // The lifetime guard covers the other case, in which the screen itself has gone.
    const auto fill = [this](UILeaderBoardEntry* row, game::LeaderboardType type) {
        if (!row)
            return;
        const int request = row->BeginRequest();
        TheGame().leaderboardManager.GetPlayerLeaderboardEntryAsync(
            type, lifetime.Guard([row, type, request](const game::LeaderboardTableEntry* entry) {
                if (row->IsCurrentRequest(request))
                    row->Setup(entry, type);
            }));
    };
    fill(xpRank.get(), game::LeaderboardType::XP);
    fill(ovrRank.get(), game::LeaderboardType::OVR);
    // The tier cards need the league record and the career data inside it; when either is null
    // they are left as they are.
    if (const model::LeagueUserData* league = TheGame().leagueManager.leagueUserData();
        league && league->careerLeagueData)
        for (UILeagueData* card : leagueData)
            card->Setup(league->careerLeagueData->leagueID);
}

// A full level is claimed from home, and the card shows the next.
void HomeScreen::SetupXP()
{
    if (!xpWidget)
        return;
    // The tier is read when the claim is made and not when the card is set up, so the request
    // names the level held at that moment. The inner guard covers the wait for the answer, after
    // which SetupXP runs again and gives the widget a new callback.
    xpWidget->Setup(lifetime.Guard([this] {
        game::CareerXPManager& career = TheGame().careerXPManager;
        career.RequestClaimTierRewards(career.careerXPUserData().tierID, lifetime.Guard([this] { SetupXP(); }));
    }));
}

void HomeScreen::SetupCup()
{
    if (!competitionsButton)
        return;
    competitionsButton->OnEnter();
    competitionsButton->SetupLeagues();
}

void HomeScreen::SetBlocksInteractable()
{
    // Two separate tests follow. The groups go by the league record, while the table buttons and
    // the quick-match button go by the state of the league widget, and a layout without that
    // widget counts as joined.
    const bool started = UserLeagueProgress() != LeagueProgress::LeagueStart;
    for (const scene::Node& group : {m_QuickMatchCanvasGroup, m_LeagueCanvasGroup, m_LeagueRanksCanvasGroup})
        group.SetInteractable(started);
    const bool joined = !leagueWidget || leagueWidget->state() != UIHomeScreenLeagueWidget::State::LeagueStart;
    for (const scene::Button& button : leagueTableButtons)
        button.SetInteractable(joined);
    quickmatchButton.SetInteractable(joined);
}

void HomeScreen::TurnToPage()
{
    if (!m_NavSectionController)
        return;
    UINavSectionManager& sections = UIManager::instance().navSectionManager;
    sections.TryRegisterController(*m_NavSectionController);
    // True on the first entry with this controller. Clearing the flag afterwards lets later
    // entries keep the page that was last shown.
    if (sections.isNewController())
    {
        sections.SnapInstantly(UINavSectionType::Home);
        sections.MarkNewController(false);
    }
    // The exchange takes the request and empties it, so one request turns the page once; left in
    // place, it would pull later entries back to the same page. Coming after the snap to Home, it
    // also wins on a first entry.
    if (const std::optional<UINavSectionType> requested = std::exchange(mRequestedSection, std::nullopt))
        sections.SnapToSection(*requested);
}

void HomeScreen::OnLeagueTableButton()
{
    // Any progress other than Playoff leads to the end-game screen, and so does a missing league
    // record.
    const bool inPlayoffs = UserLeagueProgress() == LeagueProgress::Playoff;
    TheGame().screens.ChangeScreen(inPlayoffs ? game::Screen::LeaguePlayoffScreen : game::Screen::LeagueEndGameScreen,
                                   {.addToBackStack = true});
}

}
