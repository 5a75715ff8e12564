/*
 * Fills one card of the play-off bracket from the player's season. SetData looks up the match for
 * a stage, then writes the date, the clubs and, once there is a history, the result. Visibility
 * runs through ShowOnly, which turns an enum value into the index of the one node to show. SetData
 * can be called again on the same card, so each path sets the match and team states anew.
 */
#include "ui/competitions/UIPlayoffFixtureEntry.h"

#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "ui/widgets/UIFixtureEntry.h"
#include "ui/widgets/UILeagueTeamEntry.h"

namespace ui
{

namespace
{

constexpr TextId kRunRateText = MainText(3120);

// Null when no game is active, so that the card can be set up without one.
const model::CareerLeagueData* Season()
{
    return game::Game::isActive() ? game::Game::instance().leagueManager.season() : nullptr;
}

/// The card compares the player's club with another; on the player's own it does nothing.
UITeamData::Action CompareWith(const std::string& teamID)
{
    // The id is captured by value, because the action runs later, when the caller's string may be
    // gone.
    return [teamID] { UILeagueTeamEntry::OpenComparison(teamID); };
}

void ShowOnly(const scene::Many<scene::Node>& groups, int index)
{
    // An index outside the list hides every node, and an empty list is left alone.
    for (int i = 0; i < groups.size(); ++i)
        groups[i].SetActive(i == index);
}

}

void UIPlayoffFixtureEntry::SetData(model::PlayoffProgress progress)
{
    const model::CareerLeagueData* season = Season();
    // A missing season and a stage without a match both end up as nullopt, so one check covers the
    // two.
    const std::optional<model::MatchData> match = season ? season->GetPlayoffMatchData(progress) : std::nullopt;
    if (!match)
    {
        startDate.SetActive(false);
        SetMatchState(MatchState::NotStarted);
        SetTeamState(TeamState::Unknown, TeamState::Unknown);
        return;
    }

    const DateTime start = season->GetMatchStartTimeUTC(match->r, true);
    // A default DateTime counts as no known start, and the label is hidden rather than showing a
    // meaningless day.
    startDate.SetActive(start != DateTime{});
    startDate.SetText(UIFixtureEntry::ShortDateText(start));
    ShowTeams(*match);

    if (match->h)
    {
        SetMatchState(MatchState::Finished);
        // Asked from the home side only; the away markers mirror it. A home Win lights homeWin and
        // awayLoss, while a result that is neither Win nor Lose leaves all four off.
        const model::MatchResult home = match->h->GetResult(true);
        homeWinContainers.SetActive(home == model::MatchResult::Win);
        homeLossContainers.SetActive(home == model::MatchResult::Lose);
        awayWinContainers.SetActive(home == model::MatchResult::Lose);
        awayLossContainers.SetActive(home == model::MatchResult::Win);
        SetResult(*match);
        // Has to follow ShowTeams, which has just set both sides to Selected or Unknown.
        SetTeamState(TeamState::Played, TeamState::Played);
    }
    else
    {
        // The markers are switched off too, since an earlier call may have left them lit.
        SetMatchState(MatchState::NotStarted);
        for (const scene::Node& marker : {homeWinContainers, homeLossContainers, awayWinContainers, awayLossContainers})
            marker.SetActive(false);
    }
}

void UIPlayoffFixtureEntry::ShowTeams(const model::MatchData& match)
{
    const bool homeKnown = !match.x.empty();
    const bool awayKnown = !match.y.empty();
    // The layout may leave out either club's element; its team state below is set all the same.
    if (homeTeam)
    {
        homeTeam->SetActive(homeKnown);
        if (homeKnown)
            homeTeam->Setup(match.x, true, CompareWith(match.x));
    }
    if (awayTeam)
    {
        awayTeam->SetActive(awayKnown);
        if (awayKnown)
            awayTeam->Setup(match.y, false, CompareWith(match.y));
    }
    // With only the home club known, home gets index 1 and away index 0.
    SetTeamState(homeKnown ? TeamState::Selected : TeamState::Unknown,
                 awayKnown ? TeamState::Selected : TeamState::Unknown);
}

void UIPlayoffFixtureEntry::SetMatchState(MatchState state)
{
    mMatchState = state;
    ShowOnly(matchStates, static_cast<int>(state));
}

void UIPlayoffFixtureEntry::SetTeamState(TeamState home, TeamState away)
{
    ShowOnly(homeTeamStates, static_cast<int>(home));
    ShowOnly(awayTeamStates, static_cast<int>(away));
}

void UIPlayoffFixtureEntry::SetResult(const model::MatchData& match)
{
    // The method is public, so it checks for a history itself instead of relying on SetData.
    if (!match.h)
        return;
    const model::MatchHistory& history = *match.h;
    // Scores need exactly two labels, home first. The statement is written under the same
    // condition.
    if (resultsLabel.size() == 2)
    {
        resultsLabel[0].SetText(history.GetHomeScore());
        resultsLabel[1].SetText(history.GetAwayScore());
        // The winner's side carries the win marker, so the statement needs no name of its own.
        resultStatementLabel.SetText(history.GetResultStatement());
    }
    if (rrLabel.size() == 2)
        for (int side = 0; side < 2; ++side)
        {
            // Side 0 asks for the home rate and side 1 for the away rate, matching the order of
            // the score labels.
            rrLabel[side].SetText(Localisation::Localise(
                kRunRateText,
                {.stringValue1 = UIFixtureEntry::FormatPlayoffRunRate(history.GetAverageRunRate(side == 0))}));
        }
}

}
