/*
 * Maps game values to the sprites that show them, mostly by joining a folder with the name of an
 * enum member or a style. Those names are therefore part of the picture paths, and renaming a
 * member or style means renaming its pictures too. Emblems and kits also carry colours from their
 * database entries, and their ID overloads look up the entry and pass it on.
 */
#include "presentation/graphics/Art.h"

#include "engine/delivery/BallVocabulary.h"
#include "model/databases/Databases.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/databases/messages/MatchFeedbackDatabase.h"
#include "model/design/FreeRewardDesignData.h"
#include "model/text/ProfileCountry.h"
#include "presentation/graphics/CardStyles.h"
#include "presentation/graphics/UIFlags.h"

#include <algorithm>

using namespace model;

namespace presentation::Art
{

namespace
{

/// The picture in a folder that is named after a member. There is none for `Count`.
template <class E>
Sprite OfMember(const std::string& folder, E member)
{
    // The range is checked before the name is asked for, so a value outside the enum gives an
    // empty sprite, which CurrencyPile relies on.
    return ToIndex(member) >= 0 && member < E::Count ? Sprite(folder + "/" + EnumName(member)) : Sprite();
}

/// The title data names a picture by a path, and may name one that is newer than the game.
Sprite EventPicture(std::string_view path)
{
    // Only the bare file name is kept: "a/b/Cup.png" becomes "Events/Cup". Without a slash, rfind
    // gives npos, and adding 1 wraps to 0, so nothing is removed.
    path.remove_prefix(path.rfind('/') + 1);
    const Sprite sprite("Events/" + std::string(path.substr(0, path.rfind('.'))));
    return sprite.Exists() ? sprite : CurrencyIcon(Currency::EventStoreToken);
}

/// The shirt's first detail colour, unless the motif would be lost in it.
Color TrimOf(const TeamEmblemComponent& emblem)
{
    constexpr float kLeastContrast = 0.35f;
    constexpr Color kNavy = Color::FromRgb(0x14233C);
    const auto standsOut = [&](Color colour) {
        return GameUtility::GetColorDistance(colour, emblem.componentColour) >= kLeastContrast;
    };

    // Only the first detail colour is considered. White comes next, and navy is the last resort,
    // taken without a test, for a motif too close to white.
    const auto& details = emblem.shirtColours.ShirtSecondaryDetails;
    if (!details.empty() && standsOut(details.front().Colour))
        return details.front().Colour;
    return standsOut(kWhite) ? kWhite : kNavy;
}

}

// The kinds of key are tried in order: a ".png" path from the title data, then a remark whose text
// before the first underscore names a feedback quality, then a sprite path used as it stands. A
// key without an underscore is compared whole.
Sprite Picture(const std::string& key)
{
    if (key.ends_with(".png"))
        return EventPicture(key);
    // A remark's keys have no folder.
    if (EnumFromName<FeedbackQuality>(key.substr(0, key.find('_'))))
        return "Feedback/" + key;
    return key;
}

Sprite Emblem(const TeamEmblemDatabaseEntry& emblem)
{
    // The order of the colours matters: the motif's own first, then the trim chosen to contrast
    // with it.
    return {emblem.data.componentSprite, {emblem.data.componentColour, TrimOf(emblem.data)}};
}

Sprite Emblem(int emblemID)
{
    return Emblem(Databases::instance().teamEmblemDatabase().GetEntry(emblemID));
}

Sprite UnknownEmblem()
{
    return "Placeholders/Emblem";
}

Sprite Kit(const TeamKitDatabaseEntry& kit)
{
    // Such a kit is returned as it is, without colours, maker's mark or overlay.
    if (kit.isSingleImageKit)
        return kit.GetSingleImageSprite();
    // The base takes the kit's three colours, the maker's mark has a colour of its own, and the
    // overlay is added last without any.
    Sprite sprite(kit.GetBaseColourSprite(), {kit.primaryColour, kit.secondaryColour, kit.tertiaryColour});
    if (kit.showCommonElements)
        sprite.Add("Kits/Maker", {kit.manufacturerComponent.componentColour});
    return sprite.Add(kit.GetOverlaySprite());
}

Sprite Kit(int kitID)
{
    const TeamKitDatabase& kits = Databases::instance().teamKitDatabase();
    const TeamKitDatabaseEntry* kit = kits.GetEntry(kitID);
    // An ID without an entry falls back to the kit at 0.
    return Kit(kit ? *kit : kits.data.at(0));
}

// The four card functions share the style's name, so a style needs a picture in each of the Front,
// Tile, Strip and Back folders.
Sprite CardBacking(Variant variant, Rarity rarity)
{
    return "Cards/Front/" + CardStyleOf(variant, rarity).name;
}

Sprite CardTile(Variant variant, Rarity rarity)
{
    return "Cards/Tile/" + CardStyleOf(variant, rarity).name;
}

Sprite CardStrip(Variant variant, Rarity rarity)
{
    return "Cards/Strip/" + CardStyleOf(variant, rarity).name;
}

Sprite CardBack(Variant variant, Rarity rarity)
{
    return "Cards/Back/" + CardStyleOf(variant, rarity).name;
}

Sprite VariantBacking(Variant variant)
{
    return "Cards/Backdrop/" + EnumName(variant);
}

Sprite Pack(PackType type)
{
    return PlainPack(type).Add("Packs/Band");
}

Sprite PlainPack(PackType type)
{
    return "Packs/" + PackStyleOf(type).name;
}

Sprite Flag(Country country)
{
    return UIFlags::GetFlag(country);
}

Sprite Flag(CountryCode code)
{
    return UIFlags::GetFlag(code);
}

Sprite Flag(const PlayerProfile* profile)
{
    const auto country = GetFlagCountry(profile);
    // The visit picks the Flag overload for whichever type the country holds, so a further type
    // there would need an overload that accepts it. Without a country the sprite is empty.
    return country ? std::visit([](auto value) { return Flag(value); }, *country) : Sprite();
}

Sprite CurrencyIcon(Currency currency)
{
    return OfMember("Currencies", currency);
}

Sprite CurrencyPile(Currency currency, int size)
{
    // Stops a currency outside the enum before its name goes into a path. The size is clamped
    // instead, so -1 gives pile 0.
    if (CurrencyIcon(currency).empty())
        return {};
    return "Currencies/Piles/" + EnumName(currency) + std::to_string(std::clamp(size, 0, kLargestPile));
}

Sprite DailyRewardIcon(DailyLoginRewardType type)
{
    using Type = DailyLoginRewardType;
    // Small, medium and large rewards use piles 0, 2 and 4; energy and tea breaks have no medium,
    // and their large is 2.
    constexpr struct
    {
        Type type;
        Currency currency;
        int size;
    } kPiles[] = {
        {Type::SmallCash, Currency::Money, 0},        {Type::MediumCash, Currency::Money, 2},
        {Type::LargeCash, Currency::Money, 4},        {Type::SmallToken, Currency::Influence, 0},
        {Type::MediumToken, Currency::Influence, 2},  {Type::LargeToken, Currency::Influence, 4},
        {Type::SmallEnergy, Currency::Energy, 0},     {Type::LargeEnergy, Currency::Energy, 2},
        {Type::SmallTeaBreak, Currency::TeaBreak, 0}, {Type::LargeTeaBreak, Currency::TeaBreak, 2},
    };
    for (const auto& pile : kPiles)
        if (pile.type == type)
            return CurrencyPile(pile.currency, pile.size);
    if (type == Type::Emblem)
        return UnknownEmblem();
    // Everything not matched above ends here, so a reward type added without a row in the table
    // shows as a gold pack.
    return PlainPack(type == Type::PackSingle ? PackType::GoldSingle : PackType::Gold);
}

Sprite TraitIcon(Trait trait)
{
    return OfMember("Traits", trait);
}

Sprite PositionIcon(Position position)
{
    return OfMember("Positions", position);
}

Sprite BowlingIcon(BowlType type)
{
    return OfMember("Bowling", type);
}

Sprite MentalityIcon(Mindset mindset)
{
    return "Mentalities/" + EnumName(mindset);
}

Sprite OutcomeIcon(engine::Outcome outcome)
{
    return OfMember("Outcomes", outcome);
}

Sprite FeedbackIcon(FeedbackQuality quality)
{
    return OfMember("Feedback", quality);
}

Sprite FeedbackBacking(FeedbackQuality quality)
{
    // Lies in the same folder as FeedbackIcon's picture, told apart by the suffix.
    return "Feedback/" + EnumName(quality) + "_Background";
}

Sprite Symbol(const std::string& name, Color colour)
{
    return {"Symbols/" + name, {colour}};
}

}
