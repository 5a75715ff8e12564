#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"
#include "model/cards/Nationality.h"
#include "model/criteria/LogicStatement.h"

#include <span>

namespace model
{

class Cricketer;

/// The cards that the user has put into one challenge so far.
struct PlacedCards
{
    /// The filled slots, including any whose card has left the squad.
    int slotCount = 0;
    /// Those cards that are in the squad.
    std::vector<const Cricketer*> cards;

    /// None for a challenge that the user has not begun.
    static PlacedCards Of(int challengeId, const CriteriaContext& context);
};

/// At least so many of the cards are from this country.
struct TradeChallengeCountryData
{
    Country country = Country::Count;
    int requirement = 0;

    RECORD(TradeChallengeCountryData, country, requirement);

    /// The West Indies take in all their nations.
    bool Accepts(const Cricketer& card) const;
    int PlayersFromCountry(const PlacedCards& placed) const;
    bool CountryRequirementMet(const PlacedCards& placed) const { return PlayersFromCountry(placed) >= requirement; }
};

/// One of the cards is this player in this edition.
struct TradeChallengeSpecificPlayerData
{
    int playerID = 0;
    Variant variant = Variant::Base;

    RECORD(TradeChallengeSpecificPlayerData, playerID, variant);

    bool Accepts(const Cricketer& card) const;
    bool RequirementMet(const PlacedCards& placed) const;
};

/// The ways in which the selection screen can narrow down the reserves.
ENUM(TradeFilterKind, OVR, Nationality, SpecificPlayer, CardQuality, CardVariant, Position, FieldingType, BowlingType,
     TraitRarity);

/// What a trade challenge asks for. Each statement of `criteria`, such as "PTC_AvgOVR>=70", is one sub-goal.
struct TradeChallengeEntryCriteriaLogic
{
    std::vector<TradeChallengeCountryData> countryData;
    std::vector<TradeChallengeSpecificPlayerData> specificPlayerData;
    /// The exact number of cards to hand in.
    int playerCount = 0;
    /// A challenge without any can never be completed.
    std::string criteria;

    RECORD(TradeChallengeEntryCriteriaLogic, countryData, specificPlayerData, playerCount, criteria);

    bool AllCountryRequirementsMet(const PlacedCards& placed) const;
    bool AllSpecificPlayerRequirementsMet(const PlacedCards& placed) const;
    bool HasMetPlayerCountRequirement(const PlacedCards& placed) const { return placed.slotCount == playerCount; }

    std::span<const LogicStatement> subGoals() const;
    int GetSubLogicExpressionCount() const { return static_cast<int>(subGoals().size()); }
    /// Null when there is no such sub-goal.
    const LogicStatement* SubLogicExpression(int index) const;
    /// 0 when it is not a whole number.
    int GetSubLogicTarget(int index) const;
    /// The word after "PTC"; `Count` when there is none.
    Criteria GetCriteriaType(int index) const;
    /// The sub-goal as the player reads it. It sets text variables.
    std::string GetCriteriaSubLogicExpressionString(int index) const;

    /// The target of the first sub-goal about the mean rating, or 0.
    int GetOVRRequirement() const;
    /// The sub-goals, the countries, the specific players and the number of cards.
    int GetTotalExpressionCount() const;
    /// What each of those is about, the number of cards first. Countries count once, as do specific players.
    std::vector<Criteria> CriteriaTypes() const;
    /// The filter for each of `CriteriaTypes` that has one.
    std::vector<TradeFilterKind> GetCriteriaSubTypes() const;
};

}
