/*
 * Shows the trophies of the competition named in a request, which arrives through SetupLeague. A
 * competition other than the career league gets a single piece and its name. The career league
 * gets a toggle for each tier, and every way of choosing a tier ends in OnToogleClicked, which
 * draws the tier's card, name and large trophy. RefreshToggles has to run before a toggle is
 * switched on, because it attaches the handlers that do this.
 */
#include "ui/competitions/TrophyCabinetScreen.h"

#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CompetitionsDatabase.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/design/FeatureToggleDesignData.h"
#include "model/team/Team.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

const model::LeaguesDatabase& Leagues()
{
    return model::Databases::instance().leaguesDatabase();
}

}

void TrophyCabinetScreen::OnStart()
{
    UIScreen::OnStart();
    // Emptied first so that a repeated start does not list the entries twice and shift them
    // against the toggles.
    mLeagueTrophiesWidget.clear();
    for (UITrophyEntry* entry : leagueTrophies)
        mLeagueTrophiesWidget.push_back(entry);
    viewNowButton.OnClick(lifetime, [this] { OnViewButton(); });
}

void TrophyCabinetScreen::SetupLeague(Competition competition, bool isTopLeague, int wins)
{
    winLabel.SetText(std::to_string(wins));
    // Kept for OnViewButton, which opens the competition of the latest set-up.
    mScrollTarget = competition;

    if (competition != Competition::CareerLeague)
    {
        leagueTogglesContainer.SetActive(false);
        if (competitionsData)
            competitionsData->Setup(competition);
        viewNowButtonContainer.SetActive(competition == Competition::Cup);
        if (selectedTrophy)
            selectedTrophy->SetCompetitionPiece(competition);
        if (const auto* entry = model::Databases::instance().competitionsDatabase().GetCompetitionEntry(competition))
            selectedName.SetText(entry->GetName());
    }
    else
    {
        RefreshToggles();
        const model::LeagueDatabaseEntry& top = Leagues().GetTopBasicLeague();
        if (isTopLeague)
        {
            leagueTogglesContainer.SetActive(false);
            if (competitionsData)
                competitionsData->Setup(top);
            // The toggles are hidden here, so the top tier is drawn by a direct call and not by
            // switching a toggle on.
            OnToogleClicked(true, top.ID);
        }
        else
        {
            leagueTogglesContainer.SetActive(true);
            const model::LeagueDatabaseEntry* current =
                game::Game::instance().leagueManager.GetCurrentLeagueDatabaseEntry();
            // The top tier's trophy cannot be won by promotion, so the cabinet opens on the one below it.
            const bool hasToggle = current && current->ID >= 0 && current->ID < leagueToggles.size();
            // The tier's ID doubles as the toggle's index. With five toggles a current ID of 2
            // opens on toggle 2, while an ID of 5 has no toggle and falls back to the penultimate
            // tier, as does a club without a tier.
            if (!current || current->ID == top.ID || !hasToggle)
                SwitchOn(Leagues().GetPenultimateBasicLeague().ID);
            else
                SwitchOn(current->ID);
        }
        viewNowButtonContainer.SetActive(false);
    }

    const auto features = model::FeatureToggleDesignData::instance();
    // A cup with 0 wins is covered while online competitions are on, and one win uncovers it. The
    // career league is never covered, and neither is anything when the feature data is missing.
    lockedContainers.SetActive(competition != Competition::CareerLeague && wins < 1 && features &&
                               features->IsFeatureActive(model::Features::OnlineCompetitions));
}

void TrophyCabinetScreen::SwitchOn(int leagueID)
{
    mCurrentLeague = leagueID;
    if (leagueID >= 0 && leagueID < leagueToggles.size())
    {
        // The handler hangs on a change of value, and a toggle that is already on makes none, so
        // the handler is then called directly.
        if (leagueToggles[leagueID].isOn())
            OnToogleClicked(true, leagueID);
        else
            leagueToggles[leagueID].SetIsOn(true);
    }
    else
        OnToogleClicked(true, leagueID);
}

void TrophyCabinetScreen::RefreshToggles()
{
    // Has to come before the loop: otherwise each set-up of the career league would add one more
    // handler to every toggle, and a single click would run them all.
    mToggleHandlers.Renew();
    const model::Team* team = game::Game::isActive() ? &game::Game::instance().team() : nullptr;
    const auto& tiers = Leagues().data;
    for (int i = 0; i < leagueToggles.size(); ++i)
    {
        if (i < static_cast<int>(mLeagueTrophiesWidget.size()))
            mLeagueTrophiesWidget[static_cast<size_t>(i)]->SetupLeagueTierTrophy(i, team);
        // The handler carries the ID of the tier at this position, whereas SwitchOn uses the ID as
        // the position. The two agree only while the tier at index i has the ID i.
        const int leagueID = i < static_cast<int>(tiers.size()) ? tiers[static_cast<size_t>(i)].ID : i;
        leagueToggles[i].OnValueChanged(mToggleHandlers,
                                        [this, leagueID](bool isOn) { OnToogleClicked(isOn, leagueID); });
    }
}

void TrophyCabinetScreen::OnToogleClicked(bool isOn, int leagueID)
{
    // The toggle that goes off reports a change too. Only the one that goes on draws.
    if (!isOn)
        return;
    const model::LeagueDatabaseEntry* tier = Leagues().GetLeague(leagueID);
    // An ID without a tier leaves the previous choice on show.
    if (!tier)
        return;
    if (competitionsData)
        competitionsData->Setup(*tier);
    selectedName.SetText(tier->GetName());
    if (selectedTrophy)
    {
        // Without a running game there is no club, so the trophy gets a null team and an empty
        // name.
        selectedTrophy->ApplyTeamColour(game::Game::isActive() ? &game::Game::instance().team() : nullptr);
        selectedTrophy->SetText(game::Game::isActive() ? game::Game::instance().team().name() : std::string());
        selectedTrophy->SetCenterPeice(tier->ID);
    }
}

void TrophyCabinetScreen::OnViewButton() const
{
    game::Game::instance().leagueManager.GetUnseenResultsCompetition();
    UIManager::instance().Open(game::ScrollToCompetition{mScrollTarget});
}

}
