/*
 * Fills one row of the league table from a standings entry and opens the comparison of that row's
 * club with the local player. Setup writes the labels, markers and colours, and gives each club
 * card a callback that leads to OpenComparison. The callback carries just the club's ID, so the
 * comparison uses the league data of that moment, not of when the row was filled.
 */
#include "ui/home/UILeagueTeamEntry.h"

#include "app/App.h"
#include "foundation/text/NumberPattern.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/competitions/MatchData.h"
#include "presentation/graphics/UIColors.h"
#include "ui/framework/UIManager.h"

#include <string>

namespace ui
{

namespace
{

std::string LocalPlayerID()
{
    return app::App::exists() ? app::App::instance().GetPlayerID() : std::string();
}

}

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
    const std::string opponent = entry.playfabID;
    // The callback holds its own copy of the ID, since entry is a reference that need not outlive
    // this call.
    for (UITeamData* card : teamData)
        card->Setup(entry.playfabID, true, [opponent] { OpenComparison(opponent); });

    positionLabel.SetText(std::to_string(index + 1));
    playedLabel.SetText(std::to_string(entry.matchesPlayed));
    winsLabel.SetText(std::to_string(entry.wins));
    drawsLabel.SetText(std::to_string(entry.draws));
    lossesLabel.SetText(std::to_string(entry.losses));
    pointsLabel.SetText(std::to_string(entry.points));
    netRunRateLabel.SetText(FormatNetRunRate(entry.netRunRate));

    playerEntryContainerArray.SetActive(isOwn);
    for (int i = 0; i < positionChangedObjects.size(); ++i)
        positionChangedObjects[i].SetActive(i == static_cast<int>(entry.positionChange));

    const presentation::UIColors& colours = presentation::UIColors::instance();
    // With a league tier and colourIndex 2, a row at index 7 takes bracket colour 2; if one of
    // them is missing, it takes colour 7. The play-off colour goes by index in both cases.
    const int bracketIndex = hasLeagueTier && colourIndex ? *colourIndex : index;
    bracketBacking.SetColor(colours.GetColorForPosition(bracketIndex));
    playoffBacking.SetColor(colours.GetColorForPlayoffState(index));
    guaranteedPromotionContainer.SetActive(false);
}

void UILeagueTeamEntry::OpenComparison(const std::string& opponentID)
{
    if (!game::Game::isActive())
        return;
    const game::LeagueManager& leagues = game::Game::instance().leagueManager;
    model::MatchData match;
    match.x = LocalPlayerID();
    match.y = opponentID;
    // Without a next career fixture, r falls back to the league's match count per team; without
    // league data it keeps its default.
    if (const std::optional<model::MatchData> next = leagues.GetNextCareerMatchData())
        match.r = next->r;
    else if (const model::LeagueUserData* league = leagues.leagueUserData(); league && league->careerLeagueData)
        match.r = league->careerLeagueData->GetMatchCountPerTeam();
    UIManager::instance().Open(game::TeamComparison{match});
}

}
