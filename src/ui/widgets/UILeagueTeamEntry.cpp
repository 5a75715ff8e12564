/*
 * Fills one row of a league table and opens the team comparison when its card is tapped. Setup
 * writes the standings figures and colours, then asks Pips for the team's recent results if the
 * row has places for them. The results come from the player's career league through CareerLeague,
 * not from the standings entry. OpenComparison needs nothing from the row but the opponent's id,
 * so the tap callback carries its own copy of that.
 */
#include "ui/widgets/UILeagueTeamEntry.h"

#include "app/App.h"
#include "foundation/text/NumberPattern.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/competitions/MatchData.h"
#include "presentation/graphics/UIColors.h"
#include "ui/controls/Shell.h"

#include <string>

namespace ui
{

namespace
{

// Empty when there is no app, in which case a row with a real id is not marked as the player's
// own.
std::string LocalPlayerID()
{
    return app::App::exists() ? app::App::instance().GetPlayerID() : std::string();
}

}

// Three decimals whatever the value: 1.5 is shown as "1.500".
std::string UILeagueTeamEntry::FormatNetRunRate(float netRunRate)
{
    return FormatNumber(netRunRate, "0.000");
}

void UILeagueTeamEntry::Setup(const model::LeagueStandingsEntry& entry, int index, bool hasLeagueTier,
                              std::optional<int> colourIndex)
{
    SetActive(true);
    mStandingsEntry = entry;
    const std::string own = LocalPlayerID();
    const bool isOwn = entry.playfabID == own;
    // Copied because the tap comes long after this call, when the entry passed by reference may be
    // gone.
    const std::string opponent = entry.playfabID;
    for (UITeamData* card : teamData)
        card->Setup(entry.playfabID, true, [opponent] { OpenComparison(opponent); });

    // The index counts from 0, so the first row reads "1".
    positionLabel.SetText(std::to_string(index + 1));
    playedLabel.SetText(std::to_string(entry.matchesPlayed));
    winsLabel.SetText(std::to_string(entry.wins));
    drawsLabel.SetText(std::to_string(entry.draws));
    lossesLabel.SetText(std::to_string(entry.losses));
    pointsLabel.SetText(std::to_string(entry.points));
    netRunRateLabel.SetText(FormatNetRunRate(entry.netRunRate));

    playerEntryContainerArray.SetActive(isOwn);
    // The position change's numeric value picks which object shows, so the scene's order must
    // follow the enum.
    for (int i = 0; i < positionChangedObjects.size(); ++i)
        positionChangedObjects[i].SetActive(i == static_cast<int>(entry.positionChange));

    const presentation::UIColors& colours = presentation::UIColors::instance();
    // The given colour index counts only for a league with a tier; otherwise the row's own index
    // picks the bracket colour. The playoff backing uses the row's index either way.
    const int bracketIndex = hasLeagueTier && colourIndex ? *colourIndex : index;
    bracketBacking.SetColor(colours.GetColorForPosition(bracketIndex));
    playoffBacking.SetColor(colours.GetColorForPlayoffState(index));
    guaranteedPromotionContainer.SetActive(false);

    // Rows without history places skip the league lookup altogether.
    if (matchHistory.size() == 0)
        return;
    const model::LeagueData* league = CareerLeague();
    // Both branches give one element for each place, so the loop below can index them together.
    // Without a career league, all of them are empty.
    const std::vector<std::optional<model::MatchResult>> pips =
        league ? Pips(*league, entry.playfabID, matchHistory.size())
               : std::vector<std::optional<model::MatchResult>>(matchHistory.size());
    // Every place is written, with -1 for no result, so a reused row does not keep the last team's
    // results.
    for (int i = 0; i < matchHistory.size(); ++i)
        matchHistory[i].Set("result", pips[i] ? static_cast<int>(*pips[i]) : -1);
}

// Each link from the game to the league table may be missing, and any gap gives null. The pointer
// leads into data that the league manager holds, so it is for immediate use and not for keeping.
const model::LeagueData* UILeagueTeamEntry::CareerLeague()
{
    if (!game::Game::isActive())
        return nullptr;
    const model::LeagueUserData* league = game::Game::instance().leagueManager.leagueUserData();
    if (!league || !league->careerLeagueData || !league->careerLeagueData->leagueData)
        return nullptr;
    return &*league->careerLeagueData->leagueData;
}

// Newest first, one round for each pip. With a count of 5 and a latest round of 1, the first two
// pips stand for rounds 1 and 0 and the other three stay empty. A negative count gives an empty
// list, where a bare cast to size_t would ask for a huge one.
std::vector<std::optional<model::MatchResult>> UILeagueTeamEntry::Pips(const model::LeagueData& league,
                                                                       std::string_view teamID, int count)
{
    std::vector<std::optional<model::MatchResult>> pips(static_cast<size_t>(std::max(count, 0)));
    int round = league.GetLatestRoundWithResults();
    for (std::optional<model::MatchResult>& pip : pips)
    {
        if (round < 0)
            break;
        // A round in which the team had no played fixture leaves its pip empty.
        if (const std::optional<model::MatchData> fixture = league.GetFixtureMatch(round, teamID);
            fixture && fixture->h)
            pip = fixture->GetResult(teamID);
        // The round goes down even when the pip stays empty, so a missed round shows as a gap and
        // is not filled from an older one.
        --round;
    }
    return pips;
}

void UILeagueTeamEntry::OpenComparison(const std::string& opponentID)
{
    if (!game::Game::isActive())
        return;
    const game::LeagueManager& leagues = game::Game::instance().leagueManager;
    model::MatchData match;
    match.x = LocalPlayerID();
    match.y = opponentID;
    // The round comes from the next career match. Once there is none, the match count per team
    // stands in, such as 14 in a league of 14 matches each; with no career data either, r keeps
    // its default.
    if (const std::optional<model::MatchData> next = leagues.GetNextCareerMatchData())
        match.r = next->r;
    else if (const model::LeagueUserData* league = leagues.leagueUserData(); league && league->careerLeagueData)
        match.r = league->careerLeagueData->GetMatchCountPerTeam();
    if (Shell::exists())
        Shell::instance().OpenScreen(game::TeamComparison{match});
}

}
