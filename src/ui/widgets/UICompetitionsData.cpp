/*
 * Draws a competition's badge. The set-up overloads lead to the one that takes a database entry,
 * which sets the shared containers, hands over to the cup or the career league part, and then
 * fills in the trophy and the prizes. A tier given by the caller is held in a field during that
 * chain and cleared at its end, so that the next set-up falls back to the player's own tier.
 */
#include "ui/widgets/UICompetitionsData.h"

#include "ui/widgets/UILeagueData.h"

#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "model/competitions/CupUserData.h"
#include "model/competitions/RoundText.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CompetitionsDatabase.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIColors.h"

namespace ui
{

namespace
{

// An empty key leaves the picture that the image already has.
void SetPicture(const scene::Image& image, const std::string& key)
{
    if (!key.empty())
        image.SetSprite(presentation::Art::Picture(key));
}

const model::LeagueDatabaseEntry* PlayerTier()
{
    return game::Game::isActive() ? game::Game::instance().leagueManager.GetCurrentLeagueDatabaseEntry() : nullptr;
}

}

void UICompetitionsData::Setup(const model::LeagueDatabaseEntry& leagueEntry)
{
    // The tier must be stored before the call, since the chain reads it through ShownTier. It is
    // dropped before this returns, so the entry need not outlive the call.
    mLeagueEntry = &leagueEntry;
    Setup(Competition::CareerLeague);
}

void UICompetitionsData::Setup(Competition competition)
{
    Setup(ToIndex(competition));
}

void UICompetitionsData::Setup(int competitionID)
{
    if (const auto* entry = model::Databases::instance().competitionsDatabase().GetCompetitionEntry(competitionID))
        Setup(*entry);
    // An unknown id never reaches the overload that clears the tier, so it is cleared here as
    // well. Otherwise a later set-up would show it.
    mLeagueEntry = nullptr;
}

void UICompetitionsData::Setup(const model::CompetitionDatabaseEntry& competitionEntry)
{
    mCompetition = competitionEntry.competition;
    const bool isLeague = mCompetition == Competition::CareerLeague;
    const model::LeagueDatabaseEntry* tier = ShownTier();

    tierLabel.SetActive(isLeague);
    // Switched off for whatever competition is shown. The career league part runs later and may
    // switch it on again, so the order matters.
    playoffContainersToEnable.SetActive(false);
    if (tier)
        tierLabel.SetText(std::to_string(UILeagueData::TierNumber(tier->ID)));
    icons.SetActive(true);
    largeIcons.SetActive(true);
    containersToEnable.SetActive(true);
    containersToDisable.SetActive(false);
    enableForCompetitionsOnly.SetActive(!isLeague);

    if (isLeague)
        SetupCareerLeague(tier);
    else
        SetupCup(competitionEntry);

    // A career league without a tier gives an empty key, which leaves the trophy alone.
    SetPicture(trophyIcons, isLeague ? (tier ? tier->trophyIcon : std::string()) : competitionEntry.trophyIcon);
    // A competition beyond the last group leaves the prize groups as they are, instead of
    // switching all of them off.
    if (const int index = ToIndex(mCompetition); index < prizeContainers.size())
        for (int group = 0; group < prizeContainers.size(); ++group)
            prizeContainers[group].SetActive(group == index);
    mLeagueEntry = nullptr;
}

const model::LeagueDatabaseEntry* UICompetitionsData::ShownTier() const
{
    return mLeagueEntry ? mLeagueEntry : PlayerTier();
}

void UICompetitionsData::SetupCup(const model::CompetitionDatabaseEntry& entry)
{
    enableIfItsCurrentLeague.SetActive(false);
    regularLeagueContainers.SetActive(false);
    endLeagueContainer.SetActive(false);
    // A cup has no group stage: its label is the round that it has reached.
    const bool isCup = mCompetition == Competition::Cup && game::Game::isActive();
    // The label is written only for the cup, in an active game and once it is set up. In other
    // cases it keeps its text.
    const model::CareerCupData* cup =
        isCup ? game::Game::instance().leagueManager.GetCompetition(mCompetition) : nullptr;
    if (cup && cup->IsSetup())
        currentRoundLabels.SetText(model::GetRoundText(cup->GetCurrentRound(), cup->GetMaxRoundNumber()));
    SetPicture(icons, entry.icon);
    SetPicture(largeIcons, entry.largeIcon);
}

void UICompetitionsData::SetupCareerLeague(const model::LeagueDatabaseEntry* tier)
{
    if (tier)
    {
        SetPicture(icons, tier->icon);
        SetPicture(largeIcons, tier->largeIcon);
        // The colour is asked for with a number one above the ID: ID 3 asks for 4.
        leagueTierBackings.SetColor(presentation::UIColors::instance().GetLeagueTierColor(tier->ID + 1));
    }
    const bool isGameActive = game::Game::isActive();
    playoffContainersToEnable.SetActive(isGameActive && game::Game::instance().leagueManager.isInPlayoffs());
    const model::LeagueDatabaseEntry* current = PlayerTier();
    // IDs are compared, not addresses, so a separate copy of the same tier still counts as
    // current. Without an active game there is no current tier, and this is off.
    enableIfItsCurrentLeague.SetActive(tier && current && tier->ID == current->ID);
    regularLeagueContainers.SetActive(true);
}

}
