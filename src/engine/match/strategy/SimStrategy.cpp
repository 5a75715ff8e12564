/*
 * Loads a side's tactics and fields from the club's saved data, compares and copies them, and
 * picks the computer's mentality. Setup makes target and current equal, so no order arises until a
 * target is edited. UpdateAI writes to currentData alone, weighing the win chance, the wickets in
 * hand and the overs left.
 */
#include "engine/match/strategy/SimStrategy.h"

#include "engine/match/SimData.h"
#include "model/team/Team.h"

namespace engine
{

using namespace model;

namespace
{

// Chances of winning, in percent.
constexpr int kWellAhead = 70;
constexpr int kEven = 50;

FieldingUserData GetSavedField(const Team& team, Playstyle playstyle, int id)
{
    const auto& squad = team.squadUserData();
    const FieldingUserData* saved = squad ? squad->GetFieldingData(playstyle, id) : nullptr;
    return saved ? *saved : FieldingUserData::CreateDefault(playstyle, id, team);
}

}

void SimTeamStrategyData::Setup(const Team& team, int index)
{
    teamIndex = index;
    const auto& saved = team.tacticsUserData();
    tactics = saved && saved->IsValid() ? *saved : TacticsUserData::CreateDefault();
    if (const auto& squad = team.squadUserData())
    {
        activeGuardplay = squad->activeGuardplay;
        activePowerplay = squad->activePowerplay;
    }
    // The active ids must be set by now, as they choose the layouts; without squad data they keep
    // the values they had.
    guardplayFieldingData = GetSavedField(team, Playstyle::Guardplay, activeGuardplay);
    powerPlayFieldingData = GetSavedField(team, Playstyle::Powerplay, activePowerplay);
}

void SimTeamStrategyData::Validate(const Team& team)
{
    if (!guardplayFieldingData)
        guardplayFieldingData = GetSavedField(team, Playstyle::Guardplay, activeGuardplay);
    if (!powerPlayFieldingData)
        powerPlayFieldingData = GetSavedField(team, Playstyle::Powerplay, activePowerplay);
}

void SimTeamStrategyData::SetValues(const SimTeamStrategyData& other)
{
    // Saved first, because the assignment overwrites every field, the index included.
    const int ownIndex = teamIndex;
    *this = other;
    teamIndex = ownIndex;
}

bool SimTeamStrategyData::EqualsData(const SimTeamStrategyData& other) const
{
    // A field left out here could be edited without the orders manager noticing a change.
    return tactics.EqualsData(other.tactics) && guardplayFieldingData == other.guardplayFieldingData &&
           powerPlayFieldingData == other.powerPlayFieldingData && holdStrike == other.holdStrike &&
           activeGuardplay == other.activeGuardplay && activePowerplay == other.activePowerplay &&
           teamIndex == other.teamIndex;
}

void SimTeamStrategy::Setup(const Team& team, int index)
{
    teamIndex = index;
    currentData.Setup(team, index);
    targetData = currentData;
}

// Each rule overrides the one before: the draw, then easing off, then the wickets. With 10 wickets
// an innings, 4 lost and 8 overs left, 6 <= 8 holds, so a win chance of 50 gives Standard and 51
// Conservative, whatever came before.
void SimTeamStrategy::UpdateAI(SimData& match)
{
    using enum AggressionTactic;

    const SimTeam& side = *match.teams().at(teamIndex);
    const bool isBatting = side.IsBatting();
    BattingTactics& batting = currentData.tactics.battingTacticData.value();
    BowlingTactics& bowling = currentData.tactics.bowlingTacticData.value();
    const Fix winChance = match.statistics.CalculateTeamWinProbability(side);

    // Drawn even when a rule below replaces it, so that the number of draws does not depend on the
    // state of play and later draws do not shift.
    auto choice = AggressionTactic(match.random().RangeInt(ToIndex(Conservative), ToIndex(Aggressive)));
    // For a batting side an aggressive mentality is enough; the win chance matters here only when
    // bowling.
    const bool easesOff = isBatting ? batting.GetTeamBattingMentality() == Aggressive
                                    : bowling.GetTeamBowlingMentality() == Aggressive && winChance > kWellAhead;
    if (easesOff)
        choice = Standard;
    // The wickets are those that the side lost batting, even while it bowls.
    if (match.format.wicketsPerInning - side.wickets <= match.GetRemainingOvers())
        choice = winChance <= kEven ? Standard : Conservative;

    if (isBatting)
        batting.SetTeamBattingMentality(choice);
    else
        bowling.SetTeamBowlingMentality(choice);
}

}
