#pragma once

#include "model/cards/CricketVocabulary.h"
#include "model/criteria/CriteriaEnum.h"

#include <variant>

namespace model
{

class Cricketer;

/// A trade-challenge name, such as "GoldPlayers", that counts the placed cards with one attribute.
struct CardCountCriterion
{
    Criteria name;
    std::variant<Rarity, Variant, Position, TraitRarity, BowlType, FieldingZone> attribute;

    bool Accepts(const Cricketer& card) const;

    static std::span<const CardCountCriterion> All();
    /// Null for a name that counts no attribute.
    static const CardCountCriterion* Find(Criteria name);
};

}
