/*
 * Gathers the cards that the user has put into a trade challenge, tests them against its
 * requirements and describes those requirements for the screen. `PlacedCards::Of` turns the saved
 * slots into card pointers, and the country and specific-player checks run over that snapshot. The
 * other methods read `criteria`, split by `subGoals` into statements that are addressed by index.
 * An index outside that list gives a neutral value such as 0, `Criteria::Count` or an empty
 * string.
 */
#include "model/criteria/TradeChallengeEntryCriteriaLogic.h"

#include "foundation/text/EnumText.h"
#include "model/cards/Cricketer.h"
#include "model/criteria/CardCountCriteria.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/save/SaveData.h"
#include "model/save/TradeChallengeUserData.h"
#include "model/team/Team.h"

#include <algorithm>

namespace model
{
namespace
{

constexpr TextId kMeanRatingText = MainText(2105);

/// How a count of cards with one kind of attribute is presented.
struct AttributePresentation
{
    TextId text;
    // Empty for an attribute that the selection screen cannot filter by; `GetCriteriaSubTypes`
    // then leaves it out.
    std::optional<TradeFilterKind> filter;
};

/// In the order of `CardCountCriterion::attribute`'s types.
constexpr AttributePresentation kPresentations[] = {
    {MainText(2109), TradeFilterKind::CardQuality},
    {MainText(2110), TradeFilterKind::CardVariant},
    {MainText(2108), TradeFilterKind::Position},
    {MainText(2112), TradeFilterKind::TraitRarity},
    {MainText(2113), std::nullopt},
    {MainText(2106), TradeFilterKind::FieldingType},
};
// The table is read with `attribute.index()`, so a new type without a row would read past its end.
// Only the number of rows is checked: two swapped rows still compile and show each other's text.
static_assert(std::size(kPresentations) == std::variant_size_v<decltype(CardCountCriterion::attribute)>);

std::optional<TradeFilterKind> FilterFor(Criteria type)
{
    switch (type)
    {
    case Criteria::OVR:
        return TradeFilterKind::OVR;
    case Criteria::Nationality:
        return TradeFilterKind::Nationality;
    case Criteria::SpecificPlayer:
        return TradeFilterKind::SpecificPlayer;
    default:
        const CardCountCriterion* count = CardCountCriterion::Find(type);
        return count ? kPresentations[count->attribute.index()].filter : std::nullopt;
    }
}

}

// The pointers do not own the cards, so use the result only while the squad still holds them.
PlacedCards PlacedCards::Of(int challengeId, const CriteriaContext& context)
{
    const auto& record = context.RequireSave().tradeChallengeUserData;
    const TradeChallengeProgress* progress = record ? record->FindProgress(challengeId) : nullptr;
    if (!progress)
        return {};

    // Counted from the record, not from `cards`: with three cards placed and one since sold, this
    // is 3 while `cards` holds 2.
    PlacedCards placed{.slotCount = static_cast<int>(progress->tradingPlayers.size())};
    // Cards that cannot be found are dropped here, because the checks dereference each pointer
    // without testing it.
    for (const auto& [slot, uid] : progress->tradingPlayers)
        if (const CricketerPtr card = uid.empty() ? nullptr : context.RequireTeam().squadManager.GetCricketer(uid))
            placed.cards.push_back(card.get());
    return placed;
}

// `Country::Count` means that no country is set and matches nothing. The West Indies rule works
// one way: they accept a card from a member nation, but a member nation does not accept a card
// listed under the West Indies.
bool TradeChallengeCountryData::Accepts(const Cricketer& card) const
{
    if (country == Country::Count || card.isUnknown())
        return false;
    const Country home = card.visualData().country;
    return home == country || (country == Country::WestIndies && Nationality::IsWestIndies(home));
}

// Nothing is used up by counting, so one card can serve a country and a specific player at once.
int TradeChallengeCountryData::PlayersFromCountry(const PlacedCards& placed) const
{
    return static_cast<int>(
        std::ranges::count_if(placed.cards, [this](const Cricketer* card) { return Accepts(*card); }));
}

// A negative `playerID` matches no card. The same player in another edition is refused.
bool TradeChallengeSpecificPlayerData::Accepts(const Cricketer& card) const
{
    return playerID >= 0 && card.databaseId == playerID && card.variant == variant;
}

bool TradeChallengeSpecificPlayerData::RequirementMet(const PlacedCards& placed) const
{
    return std::ranges::any_of(placed.cards, [this](const Cricketer* card) { return Accepts(*card); });
}

// True when no countries are listed, as `all_of` is for an empty range; the specific players below
// behave alike.
bool TradeChallengeEntryCriteriaLogic::AllCountryRequirementsMet(const PlacedCards& placed) const
{
    return std::ranges::all_of(countryData, [&](const auto& country) { return country.CountryRequirementMet(placed); });
}

bool TradeChallengeEntryCriteriaLogic::AllSpecificPlayerRequirementsMet(const PlacedCards& placed) const
{
    return std::ranges::all_of(specificPlayerData, [&](const auto& player) { return player.RequirementMet(placed); });
}

std::span<const LogicStatement> TradeChallengeEntryCriteriaLogic::subGoals() const
{
    return ParsedCriteria(criteria).logicStatements();
}

const LogicStatement* TradeChallengeEntryCriteriaLogic::SubLogicExpression(int index) const
{
    const auto goals = subGoals();
    // `std::ssize` is signed, so the comparison with `index` stays signed too.
    return index >= 0 && index < std::ssize(goals) ? &goals[index] : nullptr;
}

// A result of 0 can also mean that there is no such sub-goal.
int TradeChallengeEntryCriteriaLogic::GetSubLogicTarget(int index) const
{
    const LogicStatement* goal = SubLogicExpression(index);
    return goal ? goal->GetTarget().value_or(0) : 0;
}

// Only the start of the first parameter is read: "PTC_AvgOVR>=70" has the words `PTC` and
// `AvgOVR`, and the second is the type.
Criteria TradeChallengeEntryCriteriaLogic::GetCriteriaType(int index) const
{
    const LogicStatement* goal = SubLogicExpression(index);
    if (!goal || goal->firstParameter().empty())
        return Criteria::Count;
    const std::vector<Criteria>& words = goal->firstParameter().front().criteria;
    return words.size() < 2 ? Criteria::Count : words[1];
}

std::string TradeChallengeEntryCriteriaLogic::GetCriteriaSubLogicExpressionString(int index) const
{
    const LogicStatement* goal = SubLogicExpression(index);
    if (!goal || goal->firstParameter().empty())
        return {};

    const Criteria type = GetCriteriaType(index);
    if (type == Criteria::AvgOVR)
    {
        return Localisation::Localise(kMeanRatingText, {.intValue1 = GetSubLogicTarget(index)});
    }
    if (const CardCountCriterion* count = CardCountCriterion::Find(type))
    {
        return Localisation::Localise(
            kPresentations[count->attribute.index()].text,
            {.stringValue1 = std::visit([](auto member) { return GetText(member); }, count->attribute)});
    }
    // Other types have no text of their own, so the raw expression is shown.
    return goal->expression();
}

// Searches the statement's text instead of asking `GetCriteriaType`, so the name may stand
// anywhere in it. A match without a target is passed over and the search goes on.
int TradeChallengeEntryCriteriaLogic::GetOVRRequirement() const
{
    for (const LogicStatement& goal : subGoals())
        if (goal.expression().find(EnumName(Criteria::AvgOVR)) != std::string::npos && goal.GetTarget())
            return *goal.GetTarget();
    return 0;
}

int TradeChallengeEntryCriteriaLogic::GetTotalExpressionCount() const
{
    // The 1 is the number of cards. Two sub-goals, one country and two specific players make 6,
    // whereas `CriteriaTypes` lists 5.
    return static_cast<int>(subGoals().size() + countryData.size() + specificPlayerData.size()) + 1;
}

std::vector<Criteria> TradeChallengeEntryCriteriaLogic::CriteriaTypes() const
{
    std::vector<Criteria> types{Criteria::PlayerCount};
    // Sub-goal `index` lands at `index + 1`. One without a type still adds `Count`, which keeps
    // the positions in step.
    for (int index = 0; index < GetSubLogicExpressionCount(); ++index)
        types.push_back(GetCriteriaType(index));
    if (!countryData.empty())
        types.push_back(Criteria::Nationality);
    if (!specificPlayerData.empty())
        types.push_back(Criteria::SpecificPlayer);
    return types;
}

// Two sub-goals with the same filter put it in the list twice.
std::vector<TradeFilterKind> TradeChallengeEntryCriteriaLogic::GetCriteriaSubTypes() const
{
    std::vector<TradeFilterKind> filters;
    for (const Criteria type : CriteriaTypes())
        if (const auto filter = FilterFor(type))
            filters.push_back(*filter);
    return filters;
}

}
