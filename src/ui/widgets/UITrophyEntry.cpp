/*
 * Dresses a trophy and the entry around it for one competition or one league tier. Trophy handles
 * the picture: ribbon colours from the club's kit, a text, and either a tier's centre piece or a
 * competition's own piece. UITrophyEntry chooses the club, passes the trophy what to show, works
 * out the wins and ends both of its setups in ShowWins. The competition, top-league flag and wins
 * stay in members, because a click hands them on to the trophy cabinet.
 */
#include "ui/widgets/UITrophyEntry.h"

#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/ports/ScreenRequests.h"
#include "model/competitions/LeagueUserData.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CompetitionsDatabase.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/team/Team.h"
#include "presentation/graphics/Art.h"
#include "ui/controls/Shell.h"

namespace ui
{

namespace
{

constexpr TextId kLeagueTrophyName = FrontendText(10001404);
constexpr const char* kRibbonArt = "Trophies/ClubRibbon";
/// The ribbon of a trophy that belongs to no club.
constexpr scene::Tint kPlainRibbon{0.86f, 0.89f, 0.94f};
constexpr scene::Tint kPlainRibbonTrim{0.12f, 0.17f, 0.28f};

const model::Team* PlayerTeam()
{
    return game::Game::isActive() ? &game::Game::instance().team() : nullptr;
}

const model::LeaguesDatabase& Leagues()
{
    return model::Databases::instance().leaguesDatabase();
}

/// The tier whose trophy holds the club's championships: its present league's, as the record keeps no other. The top
/// tier has no tier above it to win promotion to, so its trophy is the one below it.
const model::LeagueDatabaseEntry* CreditedTier(const model::LeagueUserData& league)
{
    // A record without career data counts as league 0.
    const int current = league.careerLeagueData ? league.careerLeagueData->leagueID : 0;
    if (current == Leagues().GetTopBasicLeague().ID)
        return &Leagues().GetPenultimateBasicLeague();
    return Leagues().GetLeague(current);
}

}

void Trophy::OnCreate()
{
    const auto& tiers = Leagues().data;
    // Piece i takes the icon of the tier at position i, while SetCenterPeice picks a piece by tier
    // id. The two agree only while a tier's id equals its position in the database. The loop stops
    // at the shorter of the two lists.
    for (size_t i = 0; i < static_cast<size_t>(CenterPieces.size()) && i < tiers.size(); ++i)
        CenterPieces[i].SetSprite(presentation::Art::Picture(tiers[i].trophyIcon));
    // The plain ribbon stands until a club's colours are applied.
    ApplyTeamColour(kPlainRibbon, kPlainRibbonTrim);
}

void Trophy::ApplyTeamColour(scene::Tint primary, scene::Tint secondary)
{
    for (const scene::Image& material : teamColourMaterials)
        SetMaterialTeamColours(material, primary, secondary);
}

void Trophy::SetMaterialTeamColours(const scene::Image& material, scene::Tint primary, scene::Tint secondary)
{
    material.SetSprite(scene::Sprite(kRibbonArt, {primary, secondary}));
}

// A null team, or one without a kit, gets the plain ribbon, so callers may pass on whatever team
// they have.
void Trophy::ApplyTeamColour(const model::Team* team)
{
    const model::TeamKitDatabaseEntry* kit = team ? team->GetKit() : nullptr;
    if (!kit)
        return ApplyTeamColour(kPlainRibbon, kPlainRibbonTrim);
    ApplyTeamColour(model::Team::GetTeamColor(*kit, false), model::Team::GetTeamColor(*kit, true));
}

void Trophy::SetText(const std::string& text)
{
    if (Text)
        Text.SetText(text);
}

// Leaves at most one centre piece on: id 2 shows CenterPieces[2] and hides the rest, and an id
// beyond the list hides them all. The competition's piece goes off too, as the two kinds share the
// trophy.
void Trophy::SetCenterPeice(int leagueTierID)
{
    for (int i = 0; i < static_cast<int>(CenterPieces.size()); ++i)
        CenterPieces[i].SetActive(i == leagueTierID);
    competitionPiece.SetActive(false);
}

// The counterpart of SetCenterPeice: the tier pieces go off first, and a competition without a
// database entry leaves the trophy with no piece at all.
void Trophy::SetCompetitionPiece(model::Competition competition)
{
    for (const scene::Image& piece : CenterPieces)
        piece.SetActive(false);
    const auto* entry = model::Databases::instance().competitionsDatabase().GetCompetitionEntry(competition);
    competitionPiece.SetActive(entry != nullptr);
    if (entry)
        competitionPiece.SetSprite(presentation::Art::Picture(entry->trophyIcon));
}

void UITrophyEntry::OnCreate()
{
    // The members are read at the click, not when the handler is bound, so the cabinet opens for
    // what the entry holds by then.
    button.OnClick(lifetime, [this] {
        if (Shell::exists())
            Shell::instance().OpenScreen(game::TrophyCabinet{mCompetition, mIsTopLeague, mWins});
    });
}

void UITrophyEntry::Setup(Competition competition, bool isTopLeague, const model::Team* team)
{
    mCompetition = competition;
    mIsTopLeague = isTopLeague;
    // No team means the player's own, which is itself null while no game is active. That is why
    // the code below still tests `team`.
    if (!team)
        team = PlayerTeam();

    const bool isLeague = competition == Competition::CareerLeague;
    nonLeagueContainers.SetActive(!isLeague);
    if (competitionsData)
        competitionsData->Setup(competition);
    if (trophy)
    {
        trophy->ApplyTeamColour(team);
        trophy->SetText(team ? team->name() : std::string());
    }

    const auto& league = team ? team->leagueUserData() : nullptr;
    if (isLeague && league)
    {
        mWins = league->GetCompetitionsWon();
        leagueName.SetText(Localisation::Localise(kLeagueTrophyName));
        const model::LeagueDatabaseEntry* shown = CreditedTier(*league);
        // Replaces the general competition data set above with that of the credited tier, so this
        // call has to come second.
        if (competitionsData && shown)
            competitionsData->Setup(*shown);
        if (trophy && shown)
            trophy->SetCenterPeice(shown->ID);
    }
    else if (!isLeague)
    {
        // Each championship's trophy counts the titles that the club's record holds of it.
        if (league && competition == Competition::WorldChampionship)
            mWins = league->championshipWins;
        else if (league && competition == Competition::OpenChampionship)
            mWins = league->openWins;
        if (const auto* entry = model::Databases::instance().competitionsDatabase().GetCompetitionEntry(competition))
            leagueName.SetText(entry->GetName());
        if (trophy)
            trophy->SetCompetitionPiece(competition);
    }
    ShowWins();
}

void UITrophyEntry::SetupLeagueTierTrophy(int leagueID, const model::Team* team)
{
    mCompetition = Competition::CareerLeague;
    mIsTopLeague = false;
    if (!team)
        team = PlayerTeam();
    nonLeagueContainers.SetActive(false);
    if (competitionsData)
        competitionsData->Setup(Competition::CareerLeague);
    // Cleared first, so a tier that the club holds no titles in shows none, even if the entry
    // showed another trophy before.
    mWins = 0;
    if (trophy)
    {
        trophy->ApplyTeamColour(team);
        trophy->SetText(team ? team->name() : std::string());
        trophy->SetCenterPeice(leagueID);
    }
    const model::LeagueDatabaseEntry* tier = Leagues().GetLeague(leagueID);
    const auto& league = team ? team->leagueUserData() : nullptr;
    // The tier that the club's league trophy stands for holds its championships; no other tier has won one.
    if (league && tier && CreditedTier(*league) == tier)
        mWins = league->GetCompetitionsWon();
    if (league && tier)
    {
        leagueName.SetText(tier->GetName());
        if (competitionsData)
            competitionsData->Setup(*tier);
    }
    ShowWins();
}

// Runs last in both setups, since it shows mWins as it stands. The number is written even for 0,
// when the no-wins container takes over.
void UITrophyEntry::ShowWins()
{
    winCount.SetText(std::to_string(mWins));
    winsContainer.SetActive(mWins > 0);
    noWinsContainer.SetActive(mWins == 0);
}

}
