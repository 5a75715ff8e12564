/*
 * Maps game values to colours, gradients and sprites. Colours and gradients come out of tables the
 * struct holds, indexed by an enumeration, a rank or a band, while card and currency sprites are
 * asked of `Art` once the value has passed `Require`. A value without an entry ends in
 * `std::out_of_range`, thrown by `Require` or by the checked `at`. Portraits are chosen by hashing
 * an id or a name, so the same input leads to the same picture. The methods only read, so the
 * tables must be filled before a look-up.
 */
#include "presentation/graphics/UIColors.h"

#include "engine/match/statistics/SimPlayerEvents.h"
#include "foundation/util/Collections.h"
#include "foundation/util/TextHash.h"
#include "model/competitions/SeasonTypes.h"
#include "model/databases/CompetitionTypes.h"
#include "model/design/BotDesignData.h"
#include "model/market/TransferMarketSearchFilter.h"
#include "model/team/TeamUserData.h"

#include <algorithm>

using namespace model;
using scene::Sprite;

namespace presentation
{

namespace
{

constexpr const char* kNoBacking = "No card backing sprite for variant: ";

/// Refuses a value at or beyond the enumeration's closing member.
template <class E>
void Require(E value, E end, const char* complaint)
{
    // The sign is tested as well because a negative value lies below `end` and would pass the
    // second test.
    if (ToIndex(value) < 0 || value >= end)
        throw std::out_of_range(complaint + EnumName(value));
}

// The member pointer names the field that holds the bound, so both band types share one search.
template <class Band>
const Band& BandOf(const std::vector<Band>& bands, float Band::*bound, float value)
{
    // A value that is not a number reaches no bound, and so gets the first band.
    const auto reached = std::ranges::count_if(bands, [&](const Band& band) { return band.*bound <= value; });
    // With ascending bounds, the number reached is the index of the first band above the value.
    // For bounds 0.3, 0.6 and 1, a value of 0.6 reaches two and gets index 2; a value of 1 reaches
    // three and is held at 2. With no bands, the index is 0 and `at` throws.
    return bands.at(std::min(static_cast<size_t>(reached), bands.size() - 1));
}

}

Color UIColors::GetLightOrDarkColor(Color background)
{
    // Green weighs most and blue least; opacity is ignored. Pure yellow gives 5/6 and so black
    // text, while pure green gives exactly 0.5 and so white.
    const float luminance = (2 * background.r + 3 * background.g + background.b) / 6;
    return luminance > 0.5f ? kBlack : kWhite;
}

Color UIColors::GetRandomColor() const
{
    return RandomUtility::GetRandomElement(AITeamColors);
}

Color UIColors::GetColorForPositionPip(float result01) const
{
    constexpr float kLeastFits[] = {1, 0.8f, 0.6f, 0.4f};
    // The first threshold met gives the index: 0.7 misses 1 and 0.8 but meets 0.6, so index 2.
    // Below 0.4 the search stops at the end, index 4, so the table needs five colours.
    const auto* fit = std::ranges::find_if(kLeastFits, [&](float least) { return result01 >= least; });
    return positionPipColors.at(fit - kLeastFits);
}

Color UIColors::GetLeagueTierColor(int id) const
{
    // Ids past the end share the last colour. A negative id isn't clamped; it becomes a huge
    // index, which `at` refuses.
    return leagueTierColors.at(std::min(id, static_cast<int>(leagueTierColors.size()) - 1));
}

Color UIColors::GetColorForPosition(int position) const
{
    // Only first place stands out; the other places share the colour of `None`.
    return leagueBracketColors.at(ToIndex(position == 0 ? PointZone::Champion : PointZone::None));
}

Color UIColors::GetColorForPlayoffState(int position) const
{
    return leaguePlayoffColors.at(ToIndex(GetPlayoffState(position)));
}

Color UIColors::GetTacticsColour(TacticTraits::Colour colour) const
{
    if (colour == TacticTraits::Colour::Positive)
        return tacticsPositiveColour;
    return colour == TacticTraits::Colour::Negative ? tacticsNegativeColour : tacticsNeutralColour;
}

const ColorGradient& UIColors::GetDuckGradient(engine::SimPlayerEventType eventType) const
{
    switch (eventType)
    {
    case engine::SimPlayerEventType::Duck:
        return duckGradientColor;
    case engine::SimPlayerEventType::GoldenDuck:
        return goldenDuckGradientColor;
    case engine::SimPlayerEventType::RoyalDuck:
        return royalDuckGradientColor;
    default:
        throw std::out_of_range("Duck Gradient not found - " + EnumName(eventType));
    }
}

const TeamFocusColors& UIColors::GetTeamFocusColor(float value) const
{
    return BandOf(teamFocusColors, &TeamFocusColors::valueMax, value);
}

const TeamOVRColors& UIColors::GetTeamOVRColor(float ovr01) const
{
    return BandOf(teamOVRColors, &TeamOVRColors::ovr01Max, ovr01);
}

const CardColors& UIColors::GetCardColors(Variant variant, Rarity rarity) const
{
    // The editions' table starts at `PP`, so that variant has index 0 and the later ones follow in
    // the enumeration's order.
    return variant == Variant::Base ? cardColors.at(ToIndex(rarity))
                                    : editionCardColors.at(ToIndex(variant) - ToIndex(Variant::PP));
}

Color UIColors::GetCardTextColor(Variant variant, Rarity rarity) const
{
    // Checked first so that the exception names the variant, which the one from `at` would not.
    Require(variant, Variant::Invalid, "No card text color for variant: ");
    return GetCardColors(variant, rarity).cardRevealRarityTextColor;
}

const PackColors& UIColors::GetPackColors(PackType type) const
{
    return packColors.at(ToIndex(type));
}

Sprite UIColors::GetCardSprite(Rarity rarity) const
{
    Require(rarity, Rarity::Count, "Card sprite not set for: ");
    return Art::CardBack(Variant::Base, rarity);
}

Sprite UIColors::GetCardBacking(Variant variant, Rarity rarity) const
{
    Require(variant, Variant::Invalid, kNoBacking);
    return Art::CardBacking(variant, rarity);
}

Sprite UIColors::GetCardBacking(PackSelection selection) const
{
    Require(selection, PackSelection::Count, "No card backing sprite for selection: ");
    // The two enumerations are matched by member name, not by number. A selection whose name no
    // variant bears gets the base backing, so renaming a member on one side changes the picture
    // without an error.
    return Art::CardBacking(EnumFromName<Variant>(EnumName(selection)).value_or(Variant::Base), Rarity::Gold);
}

Sprite UIColors::GetCardBacking_Sliced(Variant variant, Rarity rarity) const
{
    Require(variant, Variant::Invalid, kNoBacking);
    return Art::CardStrip(variant, rarity);
}

Sprite UIColors::GetVariantBacking(Variant variant) const
{
    Require(variant, Variant::Invalid, kNoBacking);
    return Art::VariantBacking(variant);
}

Sprite UIColors::GetCurrencySprite(Currency currency) const
{
    Require(currency, Currency::Count, "Currency sprite not set for: ");
    return Art::CurrencyIcon(currency);
}

Sprite UIColors::GetCurrencyPileSprite(Currency currency) const
{
    Require(currency, Currency::Count, "Currency sprite not set for: ");
    return Art::CurrencyPile(currency);
}

Sprite UIColors::GetProfilePicture(const std::string& backendID, bool isBot, const std::string& userBackendID) const
{
    constexpr float kShareWithoutPicture = 0.1f;
    // Seeding with the id's hash keeps an owner's picture the same from call to call.
    Random random(TextHash(backendID));
    const float draw = RandomUtility::GetRandom01(random);
    // This comes before the list of bots, so a listed bot with a low draw gets the placeholder
    // too.
    if (backendID == userBackendID || draw <= kShareWithoutPicture)
        return unknowFootballerSprite;

    const auto bots = BotDesignData::instance();
    // The title data may list more bots than there are portraits.
    if (const auto listed = std::ranges::find(bots->botIds, backendID); listed != bots->botIds.end())
        return portraits.at((listed - bots->botIds.begin()) % portraits.size());
    // The draw that passed the test above also picks the portrait: with 11 portraits, 0.55 gives
    // 5.5, cut to index 5.
    return isBot ? portraits.at(static_cast<size_t>(draw * static_cast<float>(portraits.size() - 1)))
                 : unknowFootballerSprite;
}

Sprite UIColors::GetRandomProfilePicture(const TeamUserData& userData) const
{
    // Clubs without a manager get the portrait of a blank `Person`.
    return GetPortrait(userData.manager.value_or(Person()));
}

Sprite UIColors::GetPortrait(const Person& person) const
{
    // The age shifts the seed, so a person's portrait can change as they grow older, and namesakes
    // of different ages can differ.
    return GetRandomElement(portraits, TextHash(person.fullName()) + person.age());
}

}
