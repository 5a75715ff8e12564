#pragma once

#include "foundation/util/Color.h"
#include "model/cards/CricketVocabulary.h"
#include "model/cards/Nationality.h"
#include "model/cards/PackType.h"
#include "model/save/Currency.h"
#include "platform/scene/Sprite.h"

#include <string>

namespace engine
{
enum class Outcome : int32_t;
}

namespace model
{
enum class DailyLoginRewardType : int32_t;
enum class FeedbackQuality : int32_t;
struct PlayerProfile;
struct PlayerVisualsDatabaseEntry;
struct ShirtColours;
struct TeamEmblemDatabaseEntry;
struct TeamKitDatabaseEntry;
}

/// Every kind of picture that the game shows. A picture is square unless its size is given, and has its own colours,
/// so it is shown untinted. docs/art.md lists the files.
namespace presentation::Art
{

using scene::Sprite;

/// The picture for an image key of a table's row or of the title data: a league, trophy, tier, trait, tactic, season
/// mission, preparation step or event currency. An empty key gives an empty picture.
Sprite Picture(const std::string& key);

// People. The shoulders run off the bottom edge.

/// `Head` over `Shirt`.
Sprite Portrait(const model::PlayerVisualsDatabaseEntry& player, const model::ShirtColours& shirt);
/// In the colours of the player's country.
Sprite Portrait(const model::PlayerVisualsDatabaseEntry& player);
/// A player always has the same face, in every edition.
Sprite Head(const model::PlayerVisualsDatabaseEntry& player);
Sprite Shirt(const model::ShirtColours& shirt);
/// Somebody in a blazer. One seed is one person.
Sprite Manager(int32_t seed);
Sprite Coach();
Sprite UnknownPerson();

// Clubs.

Sprite Emblem(const model::TeamEmblemDatabaseEntry& emblem);
/// The blank shield for an unknown id.
Sprite Emblem(int emblemID);
Sprite UnknownEmblem();
/// The shirt from the front, with its maker's mark. An emblem fits at 60% across and 31% down, 13% wide.
Sprite Kit(const model::TeamKitDatabaseEntry& kit);
/// The first kit for an unknown id.
Sprite Kit(int kitID);

// Cards and packs. The rarity matters only for `Variant::Base`.

/// 200 by 280. The portrait stands on a dark plate that begins at y = 166 and narrows to a point from y = 250.
/// A portrait fits at (44, 14), 152 wide, which leaves the left for the rating. Text above the plate is
/// `cardOVRTextColor`; text on it is white or `cardTextColor`.
Sprite CardBacking(model::Variant variant, model::Rarity rarity);
/// The card's upper part alone, for a portrait or a rating in a list.
Sprite CardTile(model::Variant variant, model::Rarity rarity);
/// 400 by 100, and plain enough to be stretched behind a row.
Sprite CardStrip(model::Variant variant, model::Rarity rarity);
/// A card face down: 200 by 280.
Sprite CardBack(model::Variant variant, model::Rarity rarity);
/// 480 by 270, dark: the scenery behind an edition's packs, rewards and bundles.
Sprite VariantBacking(model::Variant variant);
/// 200 by 280, with a dark band for the name from y = 196 to y = 244.
Sprite Pack(model::PackType type);
/// The same without the band, for small sizes.
Sprite PlainPack(model::PackType type);

// Flags are 4 by 3.

/// England's for a value that is no country.
Sprite Flag(model::Country country);
Sprite Flag(model::CountryCode code);
/// Empty for a profile that tells no country.
Sprite Flag(const model::PlayerProfile* profile);

// Rewards.

constexpr int kLargestPile = 5;

Sprite CurrencyIcon(model::Currency currency);
/// From a handful at size 0 to a hoard at `kLargestPile`. A product's picture index is such a size.
Sprite CurrencyPile(model::Currency currency, int size = 2);
Sprite DailyRewardIcon(model::DailyLoginRewardType type);

// Icons for a dark or coloured ground.

/// Empty for `Trait::Count`.
Sprite TraitIcon(model::Trait trait);
Sprite PositionIcon(model::Position position);
Sprite BowlingIcon(model::BowlType type);
Sprite MentalityIcon(model::Mindset mindset);
/// Empty for `None` and `Count`.
Sprite OutcomeIcon(engine::Outcome outcome);
Sprite FeedbackIcon(model::FeedbackQuality quality);
/// 400 by 100, to be stretched behind a remark.
Sprite FeedbackBacking(model::FeedbackQuality quality);
/// A plain symbol of content/Art/Symbols: "Bat", "Ball", "Stumps", "Gloves", "Helmet", "Duck", "Trophy" and so on.
Sprite Symbol(const std::string& name, Color colour = kWhite);

}
