/*
 * Drives the league card of the home screen, the table around the club, and the entry for a past
 * result. The league card works in two steps: UpdateState chooses a state from the season, the
 * league's progress and the live match manager, then UpdateData shows that state's container and
 * fills it. Both run on entry and again at a fixed interval, always in that order, because the
 * second reads the mState that the first has set. The buttons act on the game's managers directly
 * and leave the card to be redrawn by a later refresh. The season's end is held in mEoSTime as
 * ticks, which both steps write and the countdown reads.
 */
#include "ui/home/UIHomeScreenLeagueWidget.h"

#include "app/App.h"
#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MatchRequest.h"
#include "game/match/SimCommentaryManager.h"
#include "game/states/GameStateManager.h"
#include "model/competitions/CompetitionFormatData.h"
#include "model/competitions/MatchHistoryEntry.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/team/Team.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Platform.h"
#include "presentation/graphics/UIColors.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/tutorial/TutorialActions.h"
#include "ui/widgets/PlayoffStateText.h"

#include <fmt/format.h>

namespace ui
{

namespace
{

using Localisation::Localise;
using model::LeagueProgress;

constexpr std::string_view kJoinLeagueDialog = "UIJoinLeagueDialogBox";
constexpr TextId kMatchToday = MainText(2940);
constexpr TextId kMatchNextDay = MainText(2870);
constexpr TextId kChaseWon = MainText(3101);
constexpr TextId kChaseNeeds = MainText(192);

/// The season end, in ticks as decimal text, for which the game has reloaded already.
constexpr std::string_view kReloadedForSeasonEnd = "Home_ReloadedForSeasonEnd";

game::Game& TheGame()
{
    return game::Game::instance();
}

// The key by which the club is found in fixtures, match teams and standings.
const std::string& UserID()
{
    return TheGame().team().playfabID;
}

/// The club's next round of the play-offs; once it has none, how its last one went.
std::string PlayoffStageText(const model::CareerLeagueData& season, std::string_view playerID)
{
    const model::PlayoffProgress stage = season.GetCurrentPlayoffProgress(playerID);
    if (const std::optional<TextId> text = model::LocalisationIDOf(stage))
        return Localise(*text);
    return season.GetPlayoffResult(playerID);
}

// May be null, so callers check it before use.
const model::CareerLeagueData* Season()
{
    return TheGame().leagueManager.season();
}

// A club without league data counts as standing before the league's start, which leads the card to
// its LeagueStart state.
LeagueProgress Progress()
{
    const model::LeagueUserData* league = TheGame().leagueManager.leagueUserData();
    return league ? league->Progress() : LeagueProgress::LeagueStart;
}

/// "HH:mm", whatever the language.
std::string HourAndMinute(DateTime moment)
{
    // Both parts are padded to two digits, so five past nine gives "09:05".
    const SpanComponents time = ComponentsOf(TimeOfDay(moment));
    return fmt::format("{:02}:{:02}", time.hours, time.minutes);
}

std::string ShortDuration(TimeSpan remaining)
{
    return GameUtility::GetSimpleTimeSpanString(remaining, true);
}

/// Fills the score blocks with the club's side first, then the other.
void ShowScores(const scene::Many<UITeamScoreData>& blocks, const engine::SimData& match)
{
    const auto& teams = match.teams();
    // If the club is teams[1], own is 1: block 0 gets teams[1] and block 1 gets teams[0]. Only
    // teams[0] is compared, so a match without the club would put teams[1] first.
    const int own = teams[0]->team.playfabID == UserID() ? 0 : 1;
    for (int i = 0; i < blocks.size() && i < engine::SimData::teamCount; ++i)
        blocks[i]->Setup(match, *teams[i == 0 ? own : 1 - own]);
}

}

UIHomeScreenLeagueWidget::Chase UIHomeScreenLeagueWidget::ChaseOf(int battingRuns, int bowlingRuns,
                                                                  int legalBallsPlayed, int ballsPerOver, int overs)
{
    // To win, the chasing side must pass the other's total, hence the extra run. At 150 against
    // 180, after 90 legal balls of 20 overs of 6, it needs 31 runs from 30 balls. Level scores
    // still need 1; a result of 0 or less means that the chase is won.
    return {.runsNeeded = bowlingRuns - battingRuns + 1, .ballsLeft = ballsPerOver * overs - legalBallsPlayed};
}

bool UIHomeScreenLeagueWidget::OwesSeasonEndReload(int64_t seasonEnd, std::string_view reloadedFor)
{
    // The mark is tied to one particular end. With "500" stored, an end of 500 owes nothing, while
    // a later season ending at 900 owes a reload again. An end of 0 is unset and never owes one.
    return seasonEnd > 0 && reloadedFor != std::to_string(seasonEnd);
}

void UIHomeScreenLeagueWidget::OnCreate()
{
    EveryFrame([this] {
        // Unscaled time keeps the refresh going when the game's time scale is slowed or stopped.
        mRefreshTimer += FrameLoop::instance().frame().unscaledDeltaTime;
        if (mRefreshTimer < kRefreshSeconds)
            return;
        mRefreshTimer = 0;
        UpdateState();
        UpdateData();
    });
}

void UIHomeScreenLeagueWidget::OnStart()
{
    playButton.OnClick(lifetime, [this] { OnPlayButton(); });
    viewResultButton.OnClick(lifetime, [this] { OnViewResultButton(); });
    leagueStartButton.OnClick(lifetime, [this] { OnLeagueStartButton(); });
    leagueEndButton.OnClick(lifetime, [this] { OnLeagueEndButton(); });
    if (preferencesWidget)
        preferencesWidget->OnStart();
}

void UIHomeScreenLeagueWidget::OnEnter()
{
    // Refreshes at once, so that the card does not show old data until the next interval is up.
    UpdateState();
    UpdateData();
    if (preferencesWidget)
        preferencesWidget->UpdateIconState();
}

void UIHomeScreenLeagueWidget::HidePreferenceWidget()
{
    if (preferencesWidget)
        preferencesWidget->HideDisplay();
}

void UIHomeScreenLeagueWidget::SetState(State target)
{
    // The periodic refresh mostly asks for the state already held; returning here keeps it from
    // logging each time. The method only records the state, and nothing on screen changes until
    // UpdateData.
    if (target == mState)
        return;
    Debug::Log(fmt::format("<color=yellow>UIHomeScreenLeagueWidget.SetState: {} -> {}</color>", EnumName(mState),
                           EnumName(target)));
    mState = target;
}

void UIHomeScreenLeagueWidget::UpdateState()
{
    game::Game& game = TheGame();
    // Until the league is ready the previous state stands.
    if (!game.leagueManager.isReady())
        return;
    const auto seasons = model::SeasonGlobalData::instance();
    if (seasons && seasons->activeSeason)
        mEoSTime = seasons->activeSeason->endTimeUTC;
    // The season counts as over only a full day after its end, and not while a match is still due
    // today: one that ends on Monday at noon turns the card after Tuesday noon. This test comes
    // first and outranks the league's progress. A time of 0 means that no end is known yet.
    if (mEoSTime > 0 && FromTicks(mEoSTime) + std::chrono::days(1) < game.now() &&
        !game.liveMatchManager.IsNextMatchToday())
        return SetState(State::SeasonEnd);

    // Before the league's start and end too, so that the play-offs' heading goes once they are over.
    ShowPlayoffState();
    const LeagueProgress progress = Progress();
    if (progress == LeagueProgress::LeagueStart)
        return SetState(State::LeagueStart);
    if (progress == LeagueProgress::LeagueEnd)
        return SetState(State::LeagueEnd);

    // A completed match comes before a live one, so its result is offered first.
    if (game.liveMatchManager.HasCompleteMatch())
        SetState(State::MatchFinished);
    else if (game.liveMatchManager.HasLiveMatch())
        SetState(State::MatchLive);
    else
        SetState(State::MatchUpcoming);
}

void UIHomeScreenLeagueWidget::ShowPlayoffState()
{
    const bool inPlayoffs = Progress() == LeagueProgress::Playoff;
    const model::CareerLeagueData* season = Season();
    const model::PlayoffState playoff =
        inPlayoffs && season ? model::GetPlayoffState(season->GetPlayerPosition(UserID())) : model::PlayoffState::None;
    // Stays empty outside the play-offs or without a season, which hides both groups of separators
    // below.
    std::string stage;
    if (inPlayoffs && season)
    {
        const int position = season->GetPlayerPosition(UserID());
        playoffBacking.SetColor(presentation::UIColors::instance().GetColorForPlayoffState(position));
        playoffType.SetText(PlayoffStateText(playoff));
        stage = PlayoffStageText(*season, UserID());
        playoffFixture.SetText(stage);
    }
    for (const scene::Node& shown : playoffActiveContainer)
        shown.SetActive(inPlayoffs);
    for (const scene::Node& shown : playoffNotActiveContainer)
        shown.SetActive(!inPlayoffs);
    // The separators stand before the stage, and go with it.
    for (const scene::Node& shown : championshipContainers)
        shown.SetActive(playoff == model::PlayoffState::LeagueChampionship && !stage.empty());
    for (const scene::Node& shown : openContainers)
        shown.SetActive(playoff == model::PlayoffState::OpenChampionship && !stage.empty());
}

void UIHomeScreenLeagueWidget::UpdateData()
{
    // The containers stand in the order of State, so a new state needs its container at the same
    // index.
    for (int i = 0; i < stateContainers.size(); ++i)
        stateContainers[i].SetActive(i == static_cast<int>(mState));
    legueBackingForMatchStates.SetActive(mState == State::MatchUpcoming || mState == State::MatchLive ||
                                         mState == State::MatchFinished);
    switch (mState)
    {
    case State::MatchUpcoming:
        return ShowUpcoming();
    case State::MatchLive:
        return ShowLive();
    case State::MatchFinished:
        return ShowFinished();
    case State::SeasonEnd:
    {
        const auto seasons = model::SeasonGlobalData::instance();
        // The largest value stands for "no active season"; RefreshEoSTimer knows it and starts no
        // countdown.
        mEoSTime =
            seasons && seasons->activeSeason ? seasons->activeSeason->endTimeUTC : std::numeric_limits<int64_t>::max();
        return RefreshEoSTimer();
    }
    default:
        return;
    }
}

void UIHomeScreenLeagueWidget::ShowFixture(const std::optional<model::MatchData>& fixture)
{
    // The club stands on the left, beside its own score, whether it plays at home or away.
    const bool isAway = fixture && fixture->y == UserID() && fixture->x != UserID();
    // Even cards are the left side, odd ones the right. At home the club is x, and card 0 takes x,
    // card 1 y. Away it is y, the choice flips, and card 0 takes y, card 1 x. Without a fixture
    // the cards are hidden.
    for (int side = 0; side < fixtureTeams.size(); ++side)
    {
        UITeamData* card = fixtureTeams[side];
        card->SetActive(fixture.has_value());
        if (fixture)
            card->Setup((side % 2 == 0) != isAway ? fixture->x : fixture->y, side % 2 == 0);
    }
}

void UIHomeScreenLeagueWidget::ShowUpcoming()
{
    ShowFixture(TheGame().leagueManager.GetNextCareerMatchData());
    const game::LiveMatchManager& live = TheGame().liveMatchManager;
    dailyMatchStartDate.SetText(Localise(live.IsNextMatchToday() ? kMatchToday : kMatchNextDay));
    // A default DateTime means that no start is known, and leaves the label blank instead of
    // showing midnight.
    const DateTime start = live.GetNextMatchStartTimeLocal();
    dailyMatchStartTimes.SetText(start == DateTime{} ? std::string() : HourAndMinute(model::KickOffOf(start)));
}

void UIHomeScreenLeagueWidget::ShowLive()
{
    // The live card also shows the fixture and start time. Without match data this is all that
    // gets refreshed, and scores and commentary keep what they last showed.
    ShowUpcoming();
    const game::SimDataPtr& match = TheGame().liveMatchManager.matchSchedule.liveMatch();
    if (!match)
        return;
    ShowScores(results, *match);
    // There is a total to chase only from the second half on. Finished is included so that the
    // chase line does not vanish when the last ball is bowled.
    const bool chasing =
        match->state() == engine::MatchState::InningSecondHalf || match->state() == engine::MatchState::Finished;
    secondInnings.SetActive(chasing);
    if (chasing)
    {
        const engine::InningState& innings = match->GetCurrentInning();
        const Chase chase =
            ChaseOf(innings.battingTeam().runs, innings.bowlingTeam().runs, innings.GetBallsPlayed(true),
                    match->format.ballsPerOver, match->format.oversPerInning);
        const std::string batting = innings.battingTeam().name();
        // At 180 against 180 one run is still needed; at 181 the figure is 0 and the winning text
        // appears.
        if (chase.runsNeeded >= 1)
            ballsRemainingLabel.SetText(Localise(
                kChaseNeeds, {.intValue1 = chase.runsNeeded, .intValue2 = chase.ballsLeft, .stringValue1 = batting}));
        else
            ballsRemainingLabel.SetText(Localise(kChaseWon, {.stringValue1 = batting}));
    }
    const auto& line = game::SimCommentaryManager::Of(*match).currentCommentary();
    commentaryLabel.SetText(line ? line->localisedText : std::string());
}

void UIHomeScreenLeagueWidget::ShowFinished()
{
    const game::LiveMatchManager& live = TheGame().liveMatchManager;
    ShowFixture(live.completeLiveMatch);
    // The simulated match may be missing although the fixture is known. The two clubs are then
    // still shown, but the score blocks are hidden.
    const game::SimDataPtr match =
        live.completeLiveMatch ? live.matchSchedule.TryGetSimData(*live.completeLiveMatch) : nullptr;
    finishedResults.nodes.SetActive(match != nullptr);
    finishedScore.node.SetActive(match != nullptr);
    if (!match)
        return;
    ShowScores(finishedResults, *match);
    if (finishedScore)
        finishedScore->Setup(*match);
}

void UIHomeScreenLeagueWidget::RefreshEoSTimer()
{
    // This runs on every refresh in the SeasonEnd state, so the previous countdown must be stopped
    // before the next one starts.
    mEoSTimer.Stop();
    mEoSTimer = {};
    if (mEoSTime <= 0)
        return;
    // Without a season there is no end to count to.
    if (mEoSTime == std::numeric_limits<int64_t>::max())
        return;
    // The span is measured from the current game time on each call, so a season end that has
    // changed is picked up by the next refresh.
    mEoSTimer = GameUtility::AutoUpdateTimer(FromTicks(mEoSTime) - TheGame().now(), lifetime.Guard([this] {
        mEoSTimer = {};
        // A season that stays stale after its reload would otherwise reload the game on every boot.
        Preferences& preferences = Platform::instance().preferences;
        if (!OwesSeasonEndReload(mEoSTime, preferences.GetString(kReloadedForSeasonEnd)))
            return;
        // The mark is saved before the reload, so that the restarted game finds it and does not
        // reload for the same end again.
        preferences.SetString(kReloadedForSeasonEnd, std::to_string(mEoSTime));
        preferences.Save();
        app::App::instance().ReloadGame(true);
    }),
                                             ShortDuration, endOfSeasonTimeLabel);
}

// True means that the press has been used up by ending the season, and the calling button must do
// nothing more. During the play-offs it declines, so the buttons keep opening matches.
bool UIHomeScreenLeagueWidget::DoMatchGenericActions()
{
    game::Game& game = TheGame();
    if (!game.leagueManager.isReadyToEndSeason() || game.leagueManager.isInPlayoffs())
        return false;
    game.gameStateManager.ChangeState(model::GameStateType::EndSeasonState);
    return true;
}

void UIHomeScreenLeagueWidget::OnPlayButton()
{
    if (DoMatchGenericActions())
        return;
    game::Game& game = TheGame();
    const game::SimDataPtr& match = game.liveMatchManager.matchSchedule.liveMatch();
    const std::optional<model::MatchData> fixture = game.leagueManager.GetNextCareerMatchData();
    // The live match only serves as a check here; what gets opened is the league's next fixture.
    // If either is missing or the match has finished, the press does nothing.
    if (match && fixture && match->state() != engine::MatchState::Finished)
        game.matchManager.GoToLiveMatch(*fixture);
}

void UIHomeScreenLeagueWidget::OnViewResultButton()
{
    if (DoMatchGenericActions())
        return;
    game::LiveMatchManager& live = TheGame().liveMatchManager;
    if (!live.completeLiveMatch)
        return;
    const game::SimDataPtr match = live.matchSchedule.TryGetSimData(*live.completeLiveMatch);
    // Only a finished simulation can be replayed. Otherwise the stored match is dropped, so
    // ShowFinished has no fixture to show and a further press returns early until another is set.
    if (match && match->state() == engine::MatchState::Finished)
        TheGame().matchManager.GoToMatchReplay(*live.completeLiveMatch);
    else
        live.completeLiveMatch.reset();
}

void UIHomeScreenLeagueWidget::OnLeagueEndButton()
{
    // Unlike DoMatchGenericActions, this ends the season without asking whether the league is
    // ready for it; the button belongs to the LeagueEnd state.
    TheGame().gameStateManager.ChangeState(model::GameStateType::EndSeasonState);
}

// The invitation into the league, which joins it and then shows the current screen again.
void UIHomeScreenLeagueWidget::OnLeagueStartButton()
{
    if (!UIManager::exists())
        return;
    auto* invitation =
        dynamic_cast<ITutorialDialog*>(UIManager::instance().dialogBoxManager.GetDialog(kJoinLeagueDialog));
    // A dialog that is absent or of another type leaves the button without effect.
    if (!invitation)
        return;
    invitation->Open(
        [] {
            // This runs once the dialog calls back, and the inner function once the league is set
            // up. Either may come after the game or the UI has gone, so both check again and
            // capture nothing of this widget.
            if (game::Game::isActive())
                game::Game::instance().leagueManager.SetupLeague([] {
                    if (UIManager::exists())
                        UIManager::instance().RefreshCurrentScreen(true);
                });
        },
        true);
}

// The table around the club

int UIHomeScreenLeagueProgressWidget::WindowStart(int index, int tableSize, int rows)
{
    // Centres the club where it can. With 10 teams and 5 rows, index 4 starts at 2, index 0 would
    // start at -2 and is held at 0, and index 9 would start at 7 and is held at 5. The inner max
    // keeps the upper bound from falling below 0 when the table is shorter than the rows, as
    // std::clamp requires.
    const int start = index - static_cast<int>(std::floor(rows * 0.5f));
    return std::clamp(start, 0, std::max(0, tableSize - rows));
}

void UIHomeScreenLeagueProgressWidget::Setup() const
{
    const model::LeagueUserData* league = TheGame().leagueManager.leagueUserData();
    const LeagueProgress progress = league ? league->Progress() : LeagueProgress::LeagueStart;
    const model::CareerLeagueData* season = Season();
    // Before the league starts, or without its data, the whole widget is emptied, so nothing from
    // an earlier season stays visible.
    if (progress == LeagueProgress::LeagueStart || !season || !season->leagueData)
    {
        for (const scene::Node& hidden : {leagueContainer, playoffContainer, qualifyingForPlayoffContainer})
            hidden.SetActive(false);
        for (UILeagueTeamEntry* row : teamEntries)
            row->SetActive(false);
        return;
    }
    const int position = season->GetPlayerPosition(UserID());
    const model::PlayoffState playoff = model::GetPlayoffState(position);
    const bool inPlayoffs = progress == LeagueProgress::Playoff;
    leagueContainer.SetActive(!inPlayoffs);
    playoffContainer.SetActive(inPlayoffs);
    // Set before the branch, since these labels serve both the play-offs and a club that is on
    // course for them.
    for (const scene::Label& label : playoffStateLabel)
        label.SetText(PlayoffStateText(playoff));
    if (inPlayoffs)
    {
        qualifyingForPlayoffContainer.SetActive(true);
        for (const scene::Label& label : playoffProgressLabel)
            label.SetText(PlayoffStageText(*season, UserID()));
        const scene::Tint colour = presentation::UIColors::instance().GetColorForPlayoffState(position);
        for (const scene::Image& backing : playoffBacking)
            backing.SetColor(colour);
        // The play-offs have no table, so rows filled during the league must be hidden.
        for (UILeagueTeamEntry* row : teamEntries)
            row->SetActive(false);
        return;
    }
    // During the league this shows only while the club's present position would earn a play-off
    // place.
    qualifyingForPlayoffContainer.SetActive(playoff != model::PlayoffState::None);
    const auto table = season->leagueData->BuildStandingsData(UserID());
    const int rows = std::min(static_cast<int>(table.size()), teamEntries.size());
    // If the club is not in the table, its index equals the table's size, and WindowStart then
    // gives the last rows.
    const auto own = std::ranges::find(table, UserID(), &model::LeagueStandingsEntry::playfabID);
    const int start = WindowStart(static_cast<int>(own - table.begin()), static_cast<int>(table.size()), rows);
    for (int i = 0; i < teamEntries.size(); ++i)
    {
        // start is at most the table's size less rows, so start + i stays inside the table. Rows
        // beyond a short table are hidden, and an empty table hides them all.
        if (i < rows)
            teamEntries[i]->Setup(table[start + i], start + i, true);
        else
            teamEntries[i]->SetActive(false);
    }
}

// One result

void UIHomeScreenMatchHistoryEntry::Setup(const model::MatchHistoryEntry* entry, std::string_view userID) const
{
    // Result::Count stands for "no result", so a null entry draws the empty card.
    Setup(entry ? entry->GetResult(userID) : Result::Count);
}

void UIHomeScreenMatchHistoryEntry::Setup(Result result) const
{
    // The card is shown even when empty, so that a missing match still takes its place in the row.
    SetActive(true);
    emptyContainer.SetActive(result == Result::Count);
    fullContainer.SetActive(result != Result::Count);
    node.Set("result", static_cast<int>(result));
}

}
