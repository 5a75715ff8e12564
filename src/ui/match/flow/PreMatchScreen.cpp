/*
 * Compares the player's club with one opponent before a match and marks the better side of each
 * pair of figures. SetMode stores a mode and a fixture, OnEnter uses them and OnExit clears the
 * fixture, so an entry without a request falls back to the next career fixture. OnEnter first
 * settles whether there is anything to compare; the helpers it calls after that rely on the
 * answer. A quick match skips the league table, the kick-off and the history. Entry ends by
 * completing the scouting step when the opponent is the next one in the career.
 */
#include "ui/match/flow/PreMatchScreen.h"

#include "client/Client.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/career/MatchPreparationManager.h"
#include "model/competitions/CareerLeagueData.h"
#include "model/competitions/CompetitionFormatData.h"
#include "model/competitions/LeagueData.h"
#include "model/competitions/LeagueStandings.h"
#include "model/competitions/SeasonTypes.h"
#include "model/team/FieldingSetupDatabase.h"
#include "model/team/Team.h"
#include "platform/core/Platform.h"
#include "presentation/graphics/UIColors.h"
#include "ui/widgets/PlayoffStateText.h"

#include <algorithm>
#include <fmt/format.h>

namespace ui
{

namespace
{

using Localisation::Localise;
using model::LeagueStandingsEntry;

constexpr TextId kToday = MainText(2940);
constexpr TextId kTomorrow = MainText(2870);

game::Game& TheGame()
{
    return game::Game::instance();
}

// Gives a place counted from 0, so the third club in the table is 2, and -1 for a club that is not
// in it.
int PositionIn(const std::vector<LeagueStandingsEntry>& table, const std::string& id)
{
    const auto found = std::ranges::find(table, id, &LeagueStandingsEntry::playfabID);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

}

void UICompareEntry::Mark(int better) const
{
    for (int i = 0; i < containers.size(); ++i)
        containers[i].SetActive(i == better);
}

// The text is already formatted, so the caller has to say which side wins. This form knows no tie
// and marks one side each time.
void UICompareEntry::SetCompare(const std::string& home, const std::string& away, bool isHomeBetter) const
{
    values[0].SetText(home);
    values[1].SetText(away);
    Mark(isHomeBetter ? 0 : 1);
}

void UICompareEntry::SetCompare(int home, int away, bool largerIsBetter) const
{
    values[0].SetText(GameUtility::ConvertToNumberWithCommas(home));
    values[1].SetText(GameUtility::ConvertToNumberWithCommas(away));
    // The larger figure wins if larger is better and loses otherwise. For losses of 3 against 5
    // with largerIsBetter false, 3 > 5 is false and equals the flag, so index 0, the home side, is
    // marked.
    Mark(home == away ? -1 : (home > away) == largerIsBetter ? 0 : 1);
}

void UICompareEntry::SetCompare(float home, float away, bool largerIsBetter) const
{
    values[0].SetText(FormatNumber(home, "0.00"));
    values[1].SetText(FormatNumber(away, "0.00"));
    // The values are compared, not their text, so two rates that print alike can still carry a
    // mark.
    Mark(home == away ? -1 : (home > away) == largerIsBetter ? 0 : 1);
}

void UICompareEntry::SetCompareWithPercent(int home, int away, bool largerIsBetter) const
{
    values[0].SetText(GameUtility::LabelText::IntValueWithPercentage(home));
    values[1].SetText(GameUtility::LabelText::IntValueWithPercentage(away));
    Mark(home == away ? -1 : (home > away) == largerIsBetter ? 0 : 1);
}

void PreMatchScreen::SetMode(Mode mode, std::optional<model::MatchData> fixture)
{
    mMode = mode;
    matchData = std::move(fixture);
}

void PreMatchScreen::OnExit()
{
    matchData.reset();
    UIScreen::OnExit();
}

void PreMatchScreen::ShowEmpty(bool isEmpty) const
{
    emptyContainers.SetActive(isEmpty);
    contentContainers.SetActive(!isEmpty);
}

void PreMatchScreen::OnEnter()
{
    game::LeagueManager& leagues = TheGame().leagueManager;
    // With no fixture handed over, the mode is forced to DailyMatch whatever SetMode chose,
    // because the fixture taken here is the next career one.
    if (!matchData)
    {
        mMode = Mode::DailyMatch;
        matchData = leagues.GetNextCareerMatchData();
    }
    const model::CareerLeagueData* season = leagues.season();
    const std::string& ownID = TheGame().team().playfabID;
    // With no fixture to compare, the screen says so rather than showing figures of nobody.
    const bool isEmpty = !matchData || (mMode != Mode::QuickMatch && (!season || !season->leagueData));
    ShowEmpty(isEmpty);
    // All groups are hidden first, so the one from an earlier visit does not stay up beside the
    // new one.
    modeContainers.nodes.SetActive(false);
    // Comparing with any club of the league shows what the daily match shows, so a layout may give it no group.
    const Mode shown = mMode == Mode::TeamCompare && modeContainers.size() <= static_cast<int>(Mode::TeamCompare)
                           ? Mode::DailyMatch
                           : mMode;
    modeContainers[static_cast<int>(shown)].SetActive(true);
    // Past this point matchData is set, and outside a quick match so are the season and its league
    // data. The code below uses them without testing again.
    if (isEmpty)
        return UIScreen::OnEnter();

    const std::string opponentID = matchData->GetOpponentID(ownID);
    if (homeTeamData)
        homeTeamData->Setup(TheGame().team(), true);
    if (awayTeamData)
        awayTeamData->Setup(opponentID, false);
    SetFieldingCompares(ownID, opponentID);

    if (mMode != Mode::QuickMatch)
    {
        // Only the daily match follows the play-offs; TeamCompare keeps to the league figures even
        // while they are running.
        const bool inPlayoffs = mMode == Mode::DailyMatch && leagues.isInPlayoffs();
        leagueContainers.SetActive(!inPlayoffs);
        playoffContainers.SetActive(inPlayoffs);
        if (inPlayoffs)
            playoffProgressLabel.SetText(Localise(season->GetCurrentPlayoffProgress(ownID)));
        ShowPlayoffState(inPlayoffs);
        SetKickOff(inPlayoffs);

        const std::vector<LeagueStandingsEntry> table = season->leagueData->BuildStandingsData({});
        // A play-off fixture is named by its stage; the league round of the same number would mislead.
        if (fixtureEntry)
            fixtureEntry->Setup(&*matchData, table, ownID,
                                inPlayoffs ? season->GetCurrentPlayoffProgress(ownID) : model::PlayoffProgress::Count);
        const int own = PositionIn(table, ownID);
        const int opponent = PositionIn(table, opponentID);
        // A club missing from the table has place -1, which must not be used as an index.
        if (own >= 0 && opponent >= 0)
            SetCompares(own, opponent, table[own], table[opponent]);
        if (matchHistory)
        {
            SetMatchHistory(ownID, homePreviousFixtures, matchHistory->homeResult);
            SetMatchHistory(opponentID, awayPreviousFixtures, matchHistory->awayResult);
        }
    }
    UIScreen::OnEnter();

    // Decided by the opponent and not by the mode, so a quick match or a comparison with the next
    // career opponent counts as scouting too.
    const auto next = leagues.GetNextCareerMatchData();
    if (next && next->GetOpponentID(ownID) == opponentID)
        TheGame().matchPreparationManager.MarkMatchPrepAsCompleted(model::MatchPrepCategory::Scout);
}

void PreMatchScreen::ShowPlayoffState(bool inPlayoffs) const
{
    const model::CareerLeagueData* season = TheGame().leagueManager.season();
    // Outside the play-offs the place is -1. The inPlayoffs test on both groups below keeps them
    // hidden whatever state that place maps to.
    const int position = inPlayoffs && season ? season->GetPlayerPosition(TheGame().team().playfabID) : -1;
    const model::PlayoffState state = model::GetPlayoffState(position);
    for (const scene::Node& shown : championshipContainers)
        shown.SetActive(inPlayoffs && state == model::PlayoffState::LeagueChampionship);
    for (const scene::Node& shown : openContainers)
        shown.SetActive(inPlayoffs && state == model::PlayoffState::OpenChampionship);
    if (inPlayoffs)
        playoffStateLabel.SetText(PlayoffStateText(state));
    const scene::Tint backing =
        inPlayoffs ? scene::Tint(presentation::UIColors::instance().GetColorForPlayoffState(position)) : scene::Tint{};
    for (const scene::Image& image : playoffBacking)
        image.SetColor(backing);
}

void PreMatchScreen::SetKickOff(bool inPlayoffs) const
{
    // A play-off fixture starts by the play-off schedule, not at the league round of the same number.
    const model::CareerLeagueData* season = TheGame().leagueManager.season();
    // Neither the season nor matchData is tested here; the caller must have checked both, as
    // OnEnter does.
    const DateTime startUTC = season->GetMatchStartTimeUTC(matchData->r, inPlayoffs);
    const Clock& clock = Platform::instance().clock;
    const DateTime start = clock.ToLocal(model::KickOffOf(startUTC));
    const auto day = DateOf(start);
    // Both days are taken in local time, so the wording follows the player's calendar and not the
    // hours left. At 23:30, a kick-off at 00:15 is tomorrow although it is 45 minutes away.
    const auto today = DateOf(clock.ToLocal(TheGame().now()));
    // Adding a day to sys_days carries over the end of a month or year, which raising the day
    // number would not.
    const auto tomorrow = std::chrono::sys_days(today) + std::chrono::days(1);
    if (day == today)
        startDate.SetText(Localise(kToday));
    else if (std::chrono::sys_days(day) == tomorrow)
        startDate.SetText(Localise(kTomorrow));
    else
        startDate.SetText(fmt::format("{:02}/{:02}/{}", static_cast<unsigned>(day.day()),
                                      static_cast<unsigned>(day.month()), static_cast<int>(day.year())));
    const SpanComponents clockTime = ComponentsOf(TimeOfDay(start));
    startTime.SetText(fmt::format("{:02}:{:02}", clockTime.hours, clockTime.minutes));
}

void PreMatchScreen::SetCompares(int ownPosition, int opponentPosition, const LeagueStandingsEntry& ownEntry,
                                 const LeagueStandingsEntry& opponentEntry) const
{
    // Places count from 0 and are shown from 1, so 0 against 4 reads as 1 against 5. The smaller
    // place is the better one.
    if (standing)
        standing->SetCompare(GameUtility::FormatPosition(ownPosition + 1),
                             GameUtility::FormatPosition(opponentPosition + 1), ownPosition < opponentPosition);
    if (points)
        points->SetCompare(ownEntry.points, opponentEntry.points, true);
    if (wins)
        wins->SetCompare(ownEntry.wins, opponentEntry.wins, true);
    if (losses)
        losses->SetCompare(ownEntry.losses, opponentEntry.losses, false);
    if (nrr)
        nrr->SetCompare(ownEntry.netRunRate, opponentEntry.netRunRate, true);
    if (wicketsTaken)
        wicketsTaken->SetCompare(ownEntry.averageWicketsTaken, opponentEntry.averageWicketsTaken, true);
}

void PreMatchScreen::SetFieldingCompares(const std::string& ownId, const std::string& opponentId)
{
    using Playstyle = model::FieldingSetupDatabase::Playstyle;
    const model::Team& own = TheGame().team();
    // The opponent's squad comes through the team cache, so these figures are written when the
    // club is delivered. The request is tied to the screen's lifetime because the callback writes
    // to its widgets.
    client::Client::instance().teamCacheManager.RequestTeam(
        opponentId, lifetime, [this, &own](const client::TeamPtr& opponent) {
            if (!opponent)
                return;
            if (fieldingNormalplay)
                fieldingNormalplay->SetCompareWithPercent(own.squadManager.GetCohesion(Playstyle::Guardplay),
                                                          opponent->squadManager.GetCohesion(Playstyle::Guardplay),
                                                          true);
            if (fieldingPowerplay)
                fieldingPowerplay->SetCompareWithPercent(own.squadManager.GetCohesion(Playstyle::Powerplay),
                                                         opponent->squadManager.GetCohesion(Playstyle::Powerplay),
                                                         true);
        });
    (void)ownId;
}

// Walks back one fixture per row, with a play-off stage or a league round as the cursor. It starts
// in the play-offs if they are running and changes over to league rounds at most once.
void PreMatchScreen::SetMatchHistory(const std::string& teamID, const scene::Many<UIFixtureEntry>& rows,
                                     const scene::Many<UIMatchResultEntry>& resultPips) const
{
    game::LeagueManager& leagues = TheGame().leagueManager;
    const model::CareerLeagueData* season = leagues.season();
    if (!season || !season->leagueData || !matchHistory)
        return;
    const model::LeagueData& league = *season->leagueData;
    using Stage = model::PlayoffProgress;
    bool inPlayoffs = leagues.isInPlayoffs();
    int round = -1;
    Stage stage = Stage::Count;
    // The walk starts just before the next fixture. If that is round 2 and there are five rows,
    // the first two show rounds 1 and 0, the round then drops to -1 and the other three stay
    // empty.
    if (const auto next = leagues.GetNextCareerMatchData())
    {
        if (inPlayoffs)
            stage = season->GetCurrentPlayoffProgress(TheGame().team().playfabID);
        else
            round = next->r - 1;
    }
    const auto show = [&](int i, const model::MatchData* fixture, Stage at) {
        // Rows and pips are separate lists that may differ in length, so each has its own bounds
        // check.
        if (i < rows.size())
        {
            rows[i]->SetActive(fixture != nullptr);
            if (fixture)
                rows[i]->Setup(fixture, {}, teamID, at);
        }
        if (i >= resultPips.size())
            return;
        if (fixture && fixture->IsMatchComplete())
            resultPips[i]->Show(ToIndex(fixture->GetResult(teamID)));
        else
            resultPips[i]->Hide();
    };
    for (int i = 0; i < matchHistory->Count(); ++i)
    {
        if (inPlayoffs)
        {
            if (const auto previous = season->GetPreviousPlayoffMatchData(stage, teamID))
            {
                // Moving the cursor to the stage just found makes the next pass search before it.
                stage = season->GetPlayoffProgress(*previous);
                show(i, &*previous, stage);
                continue;
            }
            // Before the play-offs, the league rounds from the last.
            inPlayoffs = false;
            // The same row carries on into the league code below, so the change leaves no gap.
            // With two play-off matches played and a last round of 13, the first four rows show
            // those two, then rounds 13 and 12.
            round = league.GetMaxRoundNumber();
            stage = Stage::Count;
        }
        if (round < 0)
        {
            show(i, nullptr, Stage::Count);
            continue;
        }
        // A round in which the club has no fixture still uses up a row, which is hidden.
        const auto fixture = league.GetFixtureMatch(round, teamID);
        show(i, fixture ? &*fixture : nullptr, Stage::Count);
        --round;
    }
}

}
