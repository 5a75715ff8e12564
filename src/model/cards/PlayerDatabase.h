#pragma once

#include "model/cards/CricketPlayerStats.h"

#include <limits>
#include <vector>

namespace model
{

/// The template of a card: one player in one edition.
struct PlayerDatabaseEntry
{
    int id = 0;
    /// Negative when the looks are picked among those made for this template.
    int visualID = 0;
    float ovr01 = 0;
    Position position = Position::WicketKeeper;
    Variant variant = Variant::Base;
    CricketPlayerStats stats;
    Rarity rarity = Rarity::Basic;
    int battingZone = 0;
    BattingShotPref battingShotPref = BattingShotPref::CoverDrive;
    BowlType bowlType = BowlType::RightArmFast;
    FieldingZone fieldingZone = FieldingZone::A;
    std::vector<FieldingPosition> fieldingPositions;
    int salary = std::numeric_limits<int>::max();
    Trait trait = Trait::Count;
    float traitBonus = 0;
    /// A row of the trait database; negative for none.
    int traitID = -1;
    TraitRarity traitRarity = TraitRarity::Common;
    HandDominance handDominance = HandDominance::L;
    std::vector<PlayerFlag> flags;

    RECORD(PlayerDatabaseEntry, id, visualID, ovr01, position, variant, stats, rarity, battingZone, battingShotPref,
           bowlType, fieldingZone, fieldingPositions, salary, trait, traitBonus, traitID, traitRarity, handDominance,
           flags);

    /// Set only in the stand-in for a template that this version of the game does not have.
    bool isUnknown = false;

    /// The stand-in for a missing template: a wicket-keeper whose every stat is 1.
    static PlayerDatabaseEntry Unknown(int id, Variant variant);

    /// The bowling type in the current language.
    std::string GetPositionDescription() const;
    /// "RH" or "LH".
    std::string GetShortHandDominance() const;
    bool IsFastBowler() const { return bowlType == BowlType::RightArmFast || bowlType == BowlType::LeftArmFast; }
    /// Only these three types count, not every spinner. Traits and match results depend on that.
    bool IsSpinBowler() const
    {
        return bowlType == BowlType::RightArmSlow || bowlType == BowlType::LeftArmSlow ||
               bowlType == BowlType::SlowLeftArmWristspin;
    }
    bool HasFlag(PlayerFlag flag) const;
};

/// Every card template, in one list for each edition.
struct PlayerDatabase
{
    using Variant = model::Variant;
    using PlayerFlag = model::PlayerFlag;
    using Players = std::vector<PlayerDatabaseEntry>;

    Players basePlayers;
    Players ppPlayers;
    Players totsPlayers;
    Players heatwavePlayers;
    Players heroesPlayers;
    Players festivalOfCricketPlayers;
    Players celebrationPlayers;
    Players newOverPlayers;
    Players galaxyStarsPlayers;
    Players supernaturalPlayers;
    Players snowbowlPlayers;
    Players tradeChallengePlayers;
    Players embersPlayers;
    Players allRoundersElitePlayers;
    Players primeKeepersPlayers;
    Players superSloggersPlayers;
    Players bowlingTitansPlayers;

    RECORD(PlayerDatabase, basePlayers, ppPlayers, totsPlayers, heatwavePlayers, heroesPlayers,
           festivalOfCricketPlayers, celebrationPlayers, newOverPlayers, galaxyStarsPlayers, supernaturalPlayers,
           snowbowlPlayers, tradeChallengePlayers, embersPlayers, allRoundersElitePlayers, primeKeepersPlayers,
           superSloggersPlayers, bowlingTitansPlayers);

    /// Empty for a value that is no edition.
    const Players& GetPlayerList(Variant variant) const;
    std::vector<const PlayerDatabaseEntry*> GetPlayerList(Rarity rarity, Variant variant) const;
    std::vector<const PlayerDatabaseEntry*> GetPlayerData(Position position, Variant variant) const;

    /// The row, or null.
    const PlayerDatabaseEntry* FindPlayerData(int id, Variant variant) const;
    /// A copy of the row, or the unknown stand-in.
    PlayerDatabaseEntry GetPlayerData(int id, Variant variant) const;
};

}
