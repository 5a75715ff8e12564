/*
 * Fills one league row from a match record, either as a fixture or as a result. Setup decides
 * which club stands on the left and hands that choice to the helpers, so team cards, standings and
 * figures follow the same sides. Whether the record carries a history picks the container on show
 * and decides if the result helpers run. The winner's name comes through a callback from the team
 * cache, under a lifetime that is renewed for each match. A copy of the record stays behind for
 * the compare button.
 */
#include "ui/widgets/UIFixtureEntry.h"

#include "app/App.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/competitions/CompetitionFormatData.h"
#include "platform/core/FrameLoop.h"
#include "presentation/graphics/UIColors.h"
#include "ui/controls/Shell.h"

#include <fmt/format.h>

namespace ui
{

namespace
{

using Localisation::Localise;

constexpr TextId kRoundText = MainText(3023);
constexpr TextId kOversText = MainText(3119);
constexpr TextId kRunRateText = MainText(3120);

std::string LocalPlayerID()
{
    return app::App::exists() ? app::App::instance().GetPlayerID() : std::string();
}

// Null when no game is active, no league record is there or that record holds no career league, so
// callers test a single pointer. It points into the league manager's data and is meant to be read
// at once, not kept.
const model::CareerLeagueData* PlayerCareerLeague()
{
    const model::LeagueUserData* league =
        game::Game::isActive() ? game::Game::instance().leagueManager.leagueUserData() : nullptr;
    return league && league->careerLeagueData ? &*league->careerLeagueData : nullptr;
}

// Counted from zero in the order of the table as given: the first entry is 0, and a club that is
// not listed gives -1.
int PositionOf(std::span<const model::LeagueStandingsEntry> standings, const std::string& accountID)
{
    const auto found = std::ranges::find(standings, accountID, &model::LeagueStandingsEntry::playfabID);
    return found == standings.end() ? -1 : static_cast<int>(found - standings.begin());
}

}

std::string UIFixtureEntry::ShortDateText(DateTime utc)
{
    if (utc == DateTime{})
        return {};
    // The day is taken after the change to local time, so the date can differ from the UTC one: a
    // kick-off at 23:30 UTC on 2 March reads "03/03" on a device one hour ahead.
    const std::chrono::year_month_day date = DateOf(FrameLoop::instance().clock().ToLocal(model::KickOffOf(utc)));
    return fmt::format("{:02}/{:02}", static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()));
}

std::string UIFixtureEntry::FormatFigure(float value, std::string_view pattern)
{
    return FormatNumber(value, pattern);
}

void UIFixtureEntry::OnCreate()
{
    compareButton.OnClick(lifetime, [this] { OnCompareButton(); });
}

void UIFixtureEntry::OnCompareButton() const
{
    // Until Setup has had a match there is nothing to compare, and the button does nothing.
    if (mData && Shell::exists())
        Shell::instance().OpenScreen(game::FixtureComparison{*mData});
}

void UIFixtureEntry::Setup(const model::MatchData* match, std::span<const model::LeagueStandingsEntry> standings,
                           const std::string& viewerAccountID, PlayoffProgress progress)
{
    if (!match)
        return;
    mData = *match;
    const std::string viewer = viewerAccountID.empty() ? LocalPlayerID() : viewerAccountID;
    // The clubs trade places only when the viewer is the second club and not the first as well; a
    // viewer who plays in neither leaves the order of the record.
    const bool swap = match->y == viewer && match->x != viewer;
    const std::string& left = swap ? match->y : match->x;
    const std::string& right = swap ? match->x : match->y;

    // Must come before SetupResult, which starts its request under the renewed lifetime. It also
    // runs for a match without a result, so that an answer still due for the row's former match
    // cannot touch it.
    mWinnerLookup.Renew();
    if (match->h)
        SetupResult(*match, match->x == viewer);
    SetupTeams(left, right);
    SetupRound(*match, progress);
    SetupStandings(standings, left, right);
    fixtureContainer.SetActive(!match->h);
    resultContainer.SetActive(match->h.has_value());
    // Asks about the local player, not the viewer, so a row seen through another club's eyes still
    // marks the player's own matches.
    playerBackingContainer.SetActive(match->IsPlayerMatch(LocalPlayerID()));
    if (match->h)
        SetupFigures(*match->h, !swap);
}

void UIFixtureEntry::SetupResult(const model::MatchData& match, bool viewerIsHome)
{
    const model::MatchResult result = match.h->GetResult(viewerIsHome);
    m_WinContainers.SetActive(result == model::MatchResult::Win);
    m_DrawContainers.SetActive(result == model::MatchResult::Draw);
    m_LossContainers.SetActive(result == model::MatchResult::Lose);

    // A tie has no winner, and keeps the row with its draw shown.
    const std::string winner = match.GetWinner();
    // Cleared first, because the name may arrive later and the row would show the former winner
    // until then.
    winnerLabel.SetText({});
    if (winner.empty() || !app::App::exists())
        return;
    app::App::instance().client.teamCacheManager.RequestTeam(winner, mWinnerLookup,
                                                             [this](const client::TeamPtr& team) {
                                                                 // A winner whose team cannot be had hides the whole
                                                                 // row, not just the name.
                                                                 node.SetActive(team != nullptr);
                                                                 if (team)
                                                                     winnerLabel.SetText(team->name());
                                                             });
}

void UIFixtureEntry::SetupTeams(const std::string& left, const std::string& right)
{
    // These cards belong to the left of the row and the next ones to the right, whatever the field
    // names say: after a swap m_AwayTeamData shows the home club.
    for (UITeamData* card : teamData)
    {
        card->SetActive(!left.empty());
        if (!left.empty())
            card->Setup(left, true);
    }
    for (UITeamData* card : m_AwayTeamData)
    {
        card->SetActive(!right.empty());
        if (!right.empty())
            card->Setup(right, false);
    }
    // Index 0 stands in for an unknown left club and index 1 for an unknown right one; a row laid
    // out with fewer placeholders goes without.
    if (unknownTeamData.size() >= 2)
    {
        unknownTeamData[0].SetActive(left.empty());
        unknownTeamData[1].SetActive(right.empty());
    }
    disableUnkownHomeContainers.SetActive(!left.empty());
    disableUnkownAwayContainers.SetActive(!right.empty());
}

void UIFixtureEntry::SetupRound(const model::MatchData& match, PlayoffProgress progress)
{
    const model::CareerLeagueData* career = PlayerCareerLeague();
    // A play-off fixture's round counts the bracket's days, which follow the league's last round.
    const bool inPlayoffs = progress != PlayoffProgress::Count;
    dateLabel.SetText(career ? ShortDateText(career->GetMatchStartTimeUTC(match.r, inPlayoffs)) : std::string());
    if (inPlayoffs)
    {
        if (const std::optional<TextId> name = model::LocalisationIDOf(progress))
            roundLabel.SetText(Localise(*name));
        return;
    }
    // Rounds count from zero in the record and from one on screen. With a record's round of 4 and
    // a highest round of 13, the labels get 5 and the fraction 5 of 14; without league data the
    // match's own round is the highest, giving 5 of 5.
    roundLabel.SetText(Localise(kRoundText, {.intValue1 = match.r + 1}));
    const int maxRound = career && career->leagueData ? career->leagueData->GetMaxRoundNumber() : match.r;
    roundOutOfLabel.SetText(GameUtility::LabelText::Fraction(match.r + 1, maxRound + 1));
}

void UIFixtureEntry::SetupStandings(std::span<const model::LeagueStandingsEntry> standings, const std::string& left,
                                    const std::string& right)
{
    // The loop below indexes labels and backings with 0 and 1, so both pairs must be complete;
    // otherwise all of them are hidden.
    const bool shows = !standings.empty() && standingsLabel.size() == 2 && standingsBacking.size() == 2;
    for (const scene::Label& label : standingsLabel)
        label.SetActive(shows);
    for (const scene::Image& backing : standingsBacking)
        backing.SetActive(shows);
    if (!shows)
        return;
    const std::string* sides[] = {&left, &right};
    for (int side = 0; side < 2; ++side)
    {
        const int position = PositionOf(standings, *sides[side]);
        if (position < 0)
            continue;
        // The text counts from one and the colour from zero: the third club has position 2, is
        // written from 3 and coloured by 2.
        standingsLabel[side].SetText(GameUtility::FormatPosition(position + 1));
        standingsBacking[side].SetColor(presentation::UIColors::instance().GetColorForPosition(position));
    }
}

void UIFixtureEntry::SetupFigures(const model::MatchHistory& history, bool leftIsHome)
{
    // Answers for each side of the row whether it is the home club. After a swap it holds false,
    // true, so the left column reads the away figures.
    const bool sides[] = {leftIsHome, !leftIsHome};
    // Each pair of labels is optional by itself, and the result statement is written only along
    // with the two scores.
    if (resultsLabel.size() == 2)
    {
        for (int side = 0; side < 2; ++side)
            resultsLabel[side].SetText(sides[side] ? history.GetHomeScore() : history.GetAwayScore());
        resultStatementLabel.SetText(history.GetResultStatement());
    }
    if (oversLabel.size() == 2)
        for (int side = 0; side < 2; ++side)
        {
            oversLabel[side].SetText(
                Localise(kOversText, {.stringValue1 = FormatOvers(history.GetOvers(sides[side], true))}));
        }
    if (rrLabel.size() == 2)
        for (int side = 0; side < 2; ++side)
        {
            rrLabel[side].SetText(
                Localise(kRunRateText, {.stringValue1 = FormatRunRate(history.GetAverageRunRate(sides[side]))}));
        }
}

}
