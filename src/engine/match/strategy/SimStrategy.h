#pragma once

#include "model/team/FieldingUserData.h"
#include "model/team/TacticsUserData.h"

#include <array>

// Every strategy exists twice. The match plays by `currentData`; the match screen edits `targetData`, and the orders
// manager turns the difference into an order.

namespace engine
{

class SimData;

/// A side's tactics and its two fields.
struct SimTeamStrategyData
{
    model::TacticsUserData tactics;
    /// One for each batter's slot. It is kept and compared, but no rule reads it.
    std::array<bool, 2> holdStrike = {};
    int activeGuardplay = 0;
    int activePowerplay = 0;
    std::optional<model::FieldingUserData> guardplayFieldingData;
    std::optional<model::FieldingUserData> powerPlayFieldingData;
    int teamIndex = -1;

    RECORD(SimTeamStrategyData, tactics, holdStrike, activeGuardplay, activePowerplay, guardplayFieldingData,
           powerPlayFieldingData, teamIndex);

    /// Takes what the club has saved, or the defaults.
    void Setup(const model::Team& team, int index);
    /// Fills in a missing field from the club.
    void Validate(const model::Team& team);
    /// Copies all but the team's index.
    void SetValues(const SimTeamStrategyData& other);
    bool EqualsData(const SimTeamStrategyData& other) const;

    const model::BattingTactics& battingTactics() const { return tactics.battingTacticData.value(); }
    const model::BowlingTactics& bowlingTactics() const { return tactics.bowlingTacticData.value(); }
};

struct SimTeamStrategy
{
    SimTeamStrategyData currentData;
    SimTeamStrategyData targetData;
    int teamIndex = -1;

    void Setup(const model::Team& team, int index);
    /// The computer chooses the side's mentality afresh. Draws once.
    void UpdateAI(SimData& match);
};

struct SimPlayerStrategyData
{
    model::Mindset mentality = model::Mindset::Balanced;
    int playerIndex = -1;

    RECORD(SimPlayerStrategyData, mentality, playerIndex);

    bool operator==(const SimPlayerStrategyData&) const = default;
};

struct SimPlayerStrategy
{
    SimPlayerStrategyData currentData;
    SimPlayerStrategyData targetData;
    // Where he stood for the last ball that he fielded.
    model::FieldingZone fielding_zone = model::FieldingZone::None;
    model::FieldingPosition fielding_position = model::FieldingPosition::Count;
    int playerIndex = -1;

    void Setup(int index) { playerIndex = currentData.playerIndex = targetData.playerIndex = index; }

    void SetFieldingData(model::FieldingZone zone, model::FieldingPosition position)
    {
        fielding_zone = zone;
        fielding_position = position;
    }
};

}
