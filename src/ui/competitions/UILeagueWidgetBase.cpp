/*
 * Drives the card of one competition: which panel it shows, its round labels, its countdowns and
 * the rewards to claim. Setup copies the competition's data and passes on to SetCompetitionStatus,
 * which decides the state, and SetState then shows the matching panel and fills it. Claiming a
 * reward runs Setup again, and a finished match countdown refreshes the competition screen. The
 * methods after Setup read the copy held in mCompetitionData, so Setup has to come first.
 */
#include "ui/competitions/UILeagueWidgetBase.h"

#include "app/App.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/Words.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/economy/FinancesManager.h"
#include "game/states/FrontendState.h"
#include "game/states/GameStateManager.h"
#include "game/states/PostCompetitionMatchState.h"
#include "model/competitions/RoundText.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CompetitionsDatabase.h"
#include "services/Services.h"
#include "ui/competitions/CompetitionScreen.h"
#include "ui/controls/LayoutBehaviours.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

constexpr TextId kPlayText = FrontendText(10001420);
constexpr TextId kKnockedOutAt = FrontendText(10001462);

std::string PlayerID()
{
    return app::App::instance().GetPlayerID();
}

// Wraps the short time format as a function, in the form that both countdowns of the card take.
GameUtility::TimeFormatter ShortHand()
{
    return [](TimeSpan remaining) { return GameUtility::GetSimpleTimeSpanString(remaining, true); };
}

/// The classification text of the claim panel, for the classifications that have one of their own.
std::optional<TextId> ClassificationText(model::Classification classification)
{
    using enum model::Classification;
    switch (classification)
    {
    case Champion:
        return FrontendText(10001457);
    case Round1:
        return FrontendText(10001458);
    case Round2:
        return FrontendText(10001459);
    case Round3:
        return FrontendText(10001460);
    case GroupStage:
        return FrontendText(10001461);
    default:
        return std::nullopt;
    }
}

void ShowEach(const scene::Many<scene::Node>& nodes, bool isActive)
{
    for (const scene::Node& each : nodes)
        each.SetActive(isActive);
}

}

std::string UILeagueWidgetBase::GetRoundText(int round, int maxRound)
{
    return model::GetRoundText(round, maxRound);
}

void UILeagueWidgetBase::OnCreate()
{
    // The scene may name the competition. Without that member the value already held stays in
    // force.
    if (node.Has("competition"))
        competition = MemberIn<Competition>(node, "competition");
    revealResultsButton.OnClick(lifetime, [this] { OnRevealResultsButton(); });
    collectEntryRewardButton.OnClick(lifetime, [this] { OnCollectEntryRewardButton(); });
    notifyMeButton.OnClick(lifetime, [this] { OnNotifyMeButton(); });
}

void UILeagueWidgetBase::OnRevealResultsButton()
{
    game::Game& game = game::Game::instance();
    game::GameStateManager& states = game.gameStateManager;
    // Both states are given their data before the change, so that it is in place when the
    // post-match state takes over: the competition to reveal, and the home screen for the frontend
    // that follows.
    states.GetState<game::FrontendState>().SetNextScreen(game::Screen::HomeScreen);
    states.GetState<game::PostCompetitionMatchState>().Setup({}, competition);
    states.ChangeState(model::GameStateType::PostMatchCompetitionState);
}

void UILeagueWidgetBase::OnCollectEntryRewardButton()
{
    // A competition's entry reward is granted by the backend as the club enters it; the card only looks it up.
    model::Databases::instance().competitionsDatabase().GetCompetitionEntry(competition);
}

void UILeagueWidgetBase::OnNotifyMeButton()
{
    services::Services::instance().notifications.SetNotificationEnabled(
        true, services::AppNotifications::NotificationEnableSource::CompetitionScreen);
    // The notify container is shown only while notifications are off, so the screen is drawn again
    // once they are on.
    UIManager::instance().RefreshCurrentScreen(true);
}

void UILeagueWidgetBase::Setup()
{
    const game::LeagueManager& leagues = game::Game::instance().leagueManager;
    const model::CareerCupData* data = leagues.GetCompetition(competition);
    // A copy is kept, not the manager's pointer, so the panels and labels agree with one another
    // until the next Setup, even if the manager's data changes meanwhile.
    mCompetitionData = data ? std::optional(*data) : std::nullopt;
    for (TextHelpInfo* info : helpInfos)
        info->OnEnter();
    if (competitionsData)
        competitionsData->Setup(competition);
    for (const scene::Label& label : playButtonLabels)
        label.SetText(Localisation::Localise(kPlayText));
    ShowEach(playNowContainers, false);
    notifyMeContainer.SetActive(!services::Services::instance().notifications.IsEnabled());
    ShowEach(containersToTurnOffInOfflineCompetitions, competition != Competition::Cup);

    // A club that has never entered the competition has nothing to decide a state from.
    noCompetitionContainer.SetActive(!mCompetitionData);
    if (!mCompetitionData)
    {
        // Nor is there a match day to count down to.
        ShowEach(containersForWhenKnockout, false);
        ShowEach(containersForWhenNotKnockout, false);
        // SetState hides or shows the panels and returns before it reads the competition, so it
        // can be called without data.
        return SetState(State::None);
    }
    SetCompetitionStatus();
}

void UILeagueWidgetBase::SetRoundLabels(const scene::Many<scene::Label>& labels, const std::string& text)
{
    for (const scene::Label& label : labels)
        label.SetText(text);
}

// Switches the two groups as opposites, so one call cannot hide both.
void UILeagueWidgetBase::ShowKnockedOut(bool isKnockedOut)
{
    ShowEach(containersForWhenKnockout, isKnockedOut);
    ShowEach(containersForWhenNotKnockout, !isKnockedOut);
}

// The order of the cases is their priority. Rewards waiting to be claimed come before an unseen
// result, that comes before being knocked out, and an upcoming fixture comes last. The data must
// be present, which Setup has checked.
void UILeagueWidgetBase::SetCompetitionStatus()
{
    const model::CareerCupData& cup = *mCompetitionData;
    const std::string player = PlayerID();
    const DateTime now = game::Game::instance().now();
    const game::LeagueManager& leagues = game::Game::instance().leagueManager;
    const bool finished = cup.IsFinished();
    const bool finishedForPlayer = cup.IsFinishedForPlayer(player);
    const std::optional<model::MatchData> next = cup.GetNextPlayerMatchData(player);
    const std::optional<model::MatchData> unseen = cup.GetUnseenMatchResults(player);
    const int maxRound = cup.GetMaxRoundNumber();
    const std::string groupText = Localisation::Localise(FrontendText(10001340));

    // Runs in every state, since it counts down to the end of the match and not to a panel's own
    // event. Storing the new timer replaces that of the previous Setup.
    mNextCupTimer =
        GameUtility::AutoUpdateTimer(cup.GetTimeSpanToMatchEnd(next, player, now), {}, ShortHand(), nextCupTimer);

    if (finishedForPlayer && !cup.hasClaimedRewards)
        SetState(State::ClaimRewards);
    else if (unseen)
    {
        revealRoundLabel.SetText(GetRoundText(unseen->r, maxRound));
        SetState(State::ResultsAvailable);
    }
    else if (finishedForPlayer && !finished)
    {
        // The club went out in the round after the one it last won, and that is the round the label names.
        ShowKnockedOut(true);
        const model::Classification c = cup.GetClassification(player);
        const bool inGroups = c == model::Classification::GroupStage;
        // The classification counts back from the last round: with 3 rounds, an index of 2 gives 3
        // - 2 + 1 = 2, so the label names round 2. The group stage is not a knock-out round, so it
        // has its own text in place of this sum.
        SetRoundLabels(knockedOutRoundLabel, inGroups ? groupText : GetRoundText(maxRound - ToIndex(c) + 1, maxRound));
        SetRoundLabels(currentRoundLabels, inGroups ? groupText : GetRoundText(maxRound - ToIndex(c) + 1, maxRound));
        ShowKnockedOutPanelIfBlank();
    }
    else if (finished)
    {
        ShowKnockedOut(true);
        if (cup.GetChampion() == player)
        {
            ShowKnockedOut(false);
            // The call above has just shown the group for clubs still in the competition. Hiding
            // it as well leaves the winner with neither group.
            ShowEach(containersForWhenNotKnockout, false);
            SetState(State::Winner);
        }
        else
        {
            const model::Classification g = leagues.GetClassification(competition);
            SetRoundLabels(knockedOutRoundLabel, g == model::Classification::GroupStage
                                                     ? groupText
                                                     : GetRoundText(maxRound - ToIndex(g) + 1, maxRound));
            SetRoundLabels(currentRoundLabels, Localisation::Localise(FrontendText(10001211)) + " 1");
            ShowKnockedOutPanelIfBlank();
        }
    }
    else if (next && (next->r != 0 || cup.IsNextFixtureToday(player, now)))
    {
        SetRoundLabels(currentRoundLabels, GetRoundText(next->r, maxRound));
        SetState(State::Fixture);
    }

    // The pointer leads into a local value, so it is good only for the length of this call.
    if (next && nextFixture)
        nextFixture->Setup(&*next, {}, player, model::PlayoffProgress::Count);
}

void UILeagueWidgetBase::ShowKnockedOutPanelIfBlank()
{
    // A card keeps the panel that it last showed; one that has shown none yet says that the club is out.
    if (mState == State::None)
        SetState(State::KnockedOut);
}

void UILeagueWidgetBase::SetPlayStatus(PlayStatus status)
{
    mPlayStatus = status;
    // The enum value is the container's index, so the scene's containers have to stand in the
    // order of the enum.
    for (int i = 0; i < playContainers.size(); ++i)
        playContainers[i].SetActive(i == static_cast<int>(status));
}

// Shows the one container whose index equals the state, then fills in what that panel needs.
// States without a case below need nothing more than their container.
void UILeagueWidgetBase::SetState(State state)
{
    Debug::LogFormat("{0} SetState: {1}", EnumName(competition), static_cast<int>(state));
    mState = state;
    for (int i = 0; i < stateContainers.size(); ++i)
        stateContainers[i].SetActive(i == static_cast<int>(state));
    if (!mCompetitionData)
        return;

    const model::CareerCupData& cup = *mCompetitionData;
    const std::string player = PlayerID();
    switch (state)
    {
    case State::Fixture:
    {
        const DateTime now = game::Game::instance().now();
        const auto next = cup.GetNextPlayerMatchData(player);
        // The timer may run out after the card is gone, so its callback is guarded by the card's
        // lifetime. Completion leads to OnTimerComplete, which refreshes the competition screen.
        mNextMatchTimer = GameUtility::AutoUpdateTimer(cup.GetTimeSpanToMatchStart(next, player, now),
                                                       lifetime.Guard([this] { OnTimerComplete(); }), ShortHand(),
                                                       timeToNextMatchLabel);
        break;
    }
    case State::KnockedOut:
    {
        const model::Classification c = game::Game::instance().leagueManager.GetClassification(competition);
        const int maxRound = cup.GetMaxRoundNumber();
        SetRoundLabels(knockedOutRoundLabel, c == model::Classification::GroupStage
                                                 ? Localisation::Localise(FrontendText(10001340))
                                                 : GetRoundText(maxRound - ToIndex(c) + 1, maxRound));
        break;
    }
    case State::ResultsAvailable:
        // The match is a copy, so blanking the score on it leaves the competition's own result
        // unchanged for the reveal.
        if (std::optional<model::MatchData> unseen = cup.GetUnseenMatchResults(player); unseen && matchResultsFixture)
        {
            // The row shows the fixture that waits, not its score, until the reveal.
            unseen->h.reset();
            matchResultsFixture->Setup(&*unseen, mStandingsData, player, model::PlayoffProgress::Count);
        }
        break;
    case State::ClaimRewards:
        ShowClaimRewards();
        break;
    default:
        break;
    }
}

// Fills the claim panel from the reward of the club's classification: a row for each item, the
// points that money and influence fly from, and the text of how far the club came. A competition
// without a database entry leaves the panel as it was.
void UILeagueWidgetBase::ShowClaimRewards()
{
    const model::Classification c = game::Game::instance().leagueManager.GetClassification(competition);
    const auto* entry = model::Databases::instance().competitionsDatabase().GetCompetitionEntry(competition);
    if (!entry)
        return;
    const model::CompetitionReward& reward = entry->GetReward(c);
    // Types and values are two parallel lists, so only the pairs that both can fill are shown: 3
    // types with 2 values make 2 rows.
    const int count = static_cast<int>(std::min(reward.rewardType.size(), reward.rewardString.size()));
    rewardsGrid.Show(count, [&](UICompetitionsRewardsEntry& row, int i) {
        row.Setup(reward.rewardType[static_cast<size_t>(i)], reward.rewardString[static_cast<size_t>(i)]);
    });
    // The money and influence that the claim pays fly from their rows.
    node.ForceLayout();
    game::SpawnPoints points;
    for (int i = 0; i < count; ++i)
    {
        const model::CompetitionItemType type = reward.rewardType[static_cast<size_t>(i)];
        // Points at the slot to fill, or at nothing for items that do not fly. Two rows of the
        // same type share a slot, so the later one's position counts.
        std::optional<Vector2>* point = type == model::CompetitionItemType::Money       ? &points.cash
                                        : type == model::CompetitionItemType::Influence ? &points.token
                                                                                        : nullptr;
        if (!point)
            continue;
        // Read only after the forced layout, because the rows were shown a moment ago and their
        // rectangles would otherwise not yet be settled.
        const scene::Point centre = rewardsGrid.Get(i)->node.canvasRect().center();
        *point = Vector2{centre.x, centre.y};
    }
    game::Game::instance().financesManager.SetParticleTranforms(points);
    // A classification without a text of its own is described by the round of the player's
    // previous match. Without such a match the label keeps its text.
    if (const std::optional<TextId> text = ClassificationText(c))
        knockedOutText.SetText(Localisation::Localise(*text));
    else if (const auto previous = mCompetitionData->GetPreviousPlayerMatch(PlayerID()))
        knockedOutText.SetText(Localisation::Localise(kKnockedOutAt) + " " +
                               std::string(Trim(GetRoundText(previous->r, mCompetitionData->GetMaxRoundNumber()))));
}

void UILeagueWidgetBase::OnClaimRewards()
{
    // Reads the competition anew, so that once the claim is recorded there the card leaves the
    // claim panel for the state that now applies.
    Setup();
    if (CompetitionScreen* screen = UIManager::instance().GetScreen<CompetitionScreen>())
        screen->UpdateTogglesTopBar();
}

void UILeagueWidgetBase::OnTimerComplete()
{
    // The countdown can end while the game or the interface is being shut down, and then there is
    // nothing to refresh.
    if (!game::Game::isActive() || !UIManager::exists())
        return;
    nextCupTimer.SetText("-");
    if (CompetitionScreen* screen = UIManager::instance().GetScreen<CompetitionScreen>())
        screen->Refresh();
}

}
