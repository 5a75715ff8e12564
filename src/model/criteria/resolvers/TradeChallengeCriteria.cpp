/*
 * Answers questions about the cards placed in a trade challenge: how many slots there are, their
 * mean rating and how many cards meet each card-count criterion. Every answer starts from the
 * entry's id, from which `PlacedCards::Of` gathers the cards afresh.
 */
#include "foundation/util/FloatMath.h"
#include "model/cards/Cricketer.h"
#include "model/criteria/CardCountCriteria.h"
#include "model/criteria/TradeChallengeEntry.h"
#include "model/criteria/resolvers/Registration.h"

#include <algorithm>

namespace model
{
namespace
{

/// A slot whose card has left the squad counts as a rating of 0.
int MeanRating(const PlacedCards& placed)
{
    // Keeps the division below from being 0 / 0.
    if (placed.slotCount == 0)
        return 0;
    double sum = 0;
    for (const Cricketer* card : placed.cards)
        sum += card->GetOverallForUI();
    // Divides by slots, not by cards: ratings of 80, 70 and 90 in four slots give 240 / 4 = 60.
    return FloatMath::RoundToInt(sum / placed.slotCount);
}

}

void RegisterTradeChallengeCriteria(CriteriaResolvers& resolvers)
{
    const auto add = [&](Criteria name, auto measure) {
        resolvers.Add<TradeChallengeEntry>(name,
                                           [measure](const TradeChallengeEntry& entry, const CriteriaContext& context) {
                                               return measure(PlacedCards::Of(entry.id, context));
                                           });
    };

    resolvers.AddKind<TradeChallengeEntry>("Trade Challenge Criteria type is not implemented: {0}");
    add(Criteria::PlayerCount, [](const PlacedCards& placed) { return placed.slotCount; });
    add(Criteria::AvgOVR, MeanRating);
    for (const CardCountCriterion& criterion : CardCountCriterion::All())
        add(criterion.name, [criterion](const PlacedCards& placed) {
            // Counts just the cards still present, whereas `PlayerCount` counts slots.
            return static_cast<int>(
                std::ranges::count_if(placed.cards, [&](const Cricketer* card) { return criterion.Accepts(*card); }));
        });
}

}
