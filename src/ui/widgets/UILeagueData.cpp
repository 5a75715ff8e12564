/*
 * Fills a league card from two sources: the tier table for the league asked for, and the league
 * manager for the player's own season. Setup looks the tier up first and stops if there is none,
 * then writes the number, name, icon and colours. SetupPlayerStanding and SetupGamesPlayed follow,
 * and each reads the player's league afresh, hiding its part when there is no such data. The card
 * does not listen for changes, so Setup must run again to show new results.
 */
#include "ui/widgets/UILeagueData.h"

#include "app/App.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "model/databases/Databases.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIColors.h"

namespace ui
{

namespace
{

using Localisation::Localise;

constexpr TextId kTierText = MainText(253);
constexpr TextId kTopTierText = FrontendText(10001605);
constexpr TextId kMatchesText = MainText(352);
constexpr TextId kGamesPlayedText = MainText(65);

// Null when no game is active, so the callers test the league before using it.
const model::LeagueUserData* PlayerLeague()
{
    return game::Game::isActive() ? game::Game::instance().leagueManager.leagueUserData() : nullptr;
}

std::string PlayerID()
{
    return app::App::exists() ? app::App::instance().GetPlayerID() : std::string();
}

}

// League ids rise towards the top tier while the shown number falls. With 10 tiers, id 9 gives 1
// and id 0 gives 10. This holds only while the ids run from 0 without gaps.
int UILeagueData::TierNumber(int leagueID)
{
    const int tiers = static_cast<int>(model::Databases::instance().leaguesDatabase().data.size());
    return tiers - leagueID;
}

int UILeagueData::PlayoffState(int position)
{
    return ToIndex(model::GetPlayoffState(position));
}

void UILeagueData::Setup(int leagueID)
{
    const model::LeagueDatabaseEntry* tier = model::Databases::instance().leaguesDatabase().GetLeague(leagueID);
    if (!tier)
        return;

    SetupTier(TierNumber(tier->ID));
    nameLabel.SetText(tier->GetName());
    // A tier without an icon of its own leaves the image as it was.
    if (!tier->icon.empty())
        icon.SetSprite(presentation::Art::Picture(tier->icon));
    tierBackingColors.SetColor(presentation::UIColors::instance().GetLeagueTierColor(tier->ID + 1));

    SetupPlayerStanding();
    SetupGamesPlayed();
}

void UILeagueData::SetupTier(int tierNumber)
{
    // The top tier has a text of its own that takes no number; the others put theirs into a shared
    // text.
    if (tierNumber != 1)
    {
        tierLabel.SetText(Localise(kTierText, {.intValue1 = tierNumber}));
    }
    else
        tierLabel.SetText(Localise(kTopTierText));
    tierNumberLabels.SetText(std::to_string(tierNumber));
    // The scene decides through this setting whether the labels take the tier's colour; without it
    // they keep their own.
    if (node.GetBool("colorTierLabel"))
    {
        // The labels' colours are listed from the top tier, at 0.
        const scene::Tint colour = presentation::UIColors::instance().GetLeagueTierColor(tierNumber - 1);
        tierLabel.SetColor(colour);
        tierNumberLabels.SetColor(colour);
    }
}

// What follows is always the player's own league, whichever tier the card shows.
void UILeagueData::SetupPlayerStanding()
{
    const model::LeagueUserData* league = PlayerLeague();
    const std::string playerID = PlayerID();
    // A missing league turns the mark off, so a card set up earlier does not keep it.
    promotionContainers.SetActive(league && league->GetCurrentPointsZone(playerID) == model::PointZone::Champion);

    const model::CareerLeagueData* career = league && league->careerLeagueData ? &*league->careerLeagueData : nullptr;
    // The -1 is only a filler: both uses of the position below also require career data.
    const int position = career ? career->GetPlayerPosition(playerID) : -1;
    if (career && league->Progress() == model::LeagueProgress::Playoff)
        trophies.Set("playoffState", PlayoffState(position));

    // Career data can exist before its league table does, and there is no place to show until
    // then.
    const bool hasTable = career && career->leagueData.has_value();
    playerPositionLabel.SetActive(hasTable);
    // Positions count from 0, so 0 is formatted as place 1.
    if (hasTable)
        playerPositionLabel.SetText(GameUtility::FormatPosition(position + 1));
}

void UILeagueData::SetupGamesPlayed()
{
    const model::LeagueUserData* league = PlayerLeague();
    const std::optional<model::MatchData> next =
        league ? game::Game::instance().leagueManager.GetNextCareerMatchData() : std::nullopt;
    // next can be set only when league is, so league needs no test of its own here.
    const bool inProgress =
        next && league->careerLeagueData && league->Progress() == model::LeagueProgress::LeagueInProgress;
    gamesPlayedLabel.SetActive(inProgress);
    // Only gamesPlayedLabel is switched off; the two fixture labels keep the text they had.
    if (!inProgress)
        return;

    // The next match's r serves as the played count with nothing added: an r of 5 with 14 matches
    // per team reads as 5 played of 14.
    const int played = next->r;
    const int perTeam = league->careerLeagueData->GetMatchCountPerTeam();
    fixtureCountLabel.SetText(GameUtility::LabelText::Fraction(played, perTeam));
    fixtureMaxCountLabel.SetText(std::to_string(perTeam) + " " + Localise(kMatchesText));
    gamesPlayedLabel.SetText(Localise(kGamesPlayedText, {.intValue1 = played, .intValue2 = perTeam}));
}

}
