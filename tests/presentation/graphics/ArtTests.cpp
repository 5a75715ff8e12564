/*
 * Goes through the databases, enums and texts that ask for pictures and requires that what they
 * ask for can be drawn. A sprite's address names its layers, separated by commas, each with an
 * optional colour after a tilde; the shared check needs the files to exist and their marker
 * colours to be replaced. Other tests compare addresses, to show that faces differ and that
 * unknown IDs or paths fall back to a known picture. A new row or enum member is covered without a
 * change here.
 */
#include "engine/delivery/BallVocabulary.h"
#include "model/cards/PlayerVisualsDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/databases/messages/MatchFeedbackDatabase.h"
#include "model/design/FreeRewardDesignData.h"
#include "model/design/StoreEventDesignData.h"
#include "model/text/Icons.h"
#include "platform/core/Resources.h"
#include "presentation/graphics/UIColors.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

using namespace model;
using namespace presentation;
using scene::Sprite;

namespace
{

/// Every layer has its file, and no marker colour is left showing.
void ExpectDrawn(const Sprite& sprite)
{
    // An ASSERT leaves just this helper, so the caller's loop goes on and one run reports all the
    // missing pictures.
    ASSERT_TRUE(sprite.Exists()) << sprite.address();
    // Addresses under "iso/" are checked for existence alone; their layers are not read.
    if (sprite.address().starts_with("iso/"))
        return;
    for (const std::string& layer : scene::ReadLayers(sprite.address()))
        for (const char* marker : {"#ff00ff", "#00ffff", "#ffff00"})
            EXPECT_EQ(layer.find(marker), layer.npos) << sprite.address();
}

// Calls the picture function for the enum's members, passing over negative ones and the one named
// Count, which stand for no picture. An overloaded function such as Art::Flag needs the enum
// spelled out at the call.
template <class E>
void ExpectAllDrawn(Sprite (*picture)(E))
{
    for (const E member : EnumValues<E>())
        if (ToIndex(member) >= 0 && EnumName(member) != "Count")
        {
            SCOPED_TRACE(EnumName(member));
            ExpectDrawn(picture(member));
        }
}

// Collects what the first group of the pattern captured, each text once, so a pattern needs a
// group. The regex must be a named object: the iterators point into it while the set is filled.
std::set<std::string> Matches(const std::string& text, const char* pattern)
{
    const std::regex regex(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), regex, 1), {}};
}

}

TEST(Art, EveryPlayerHasAFaceOfHisOwnThatNeverChanges)
{
    const auto& players = Databases::instance().playerVisualsDatabase().data;
    std::set<std::string> faces;
    for (const auto& player : players)
    {
        ExpectDrawn(Art::Portrait(player));
        // Asked twice, the same player must give the same face.
        EXPECT_EQ(Art::Head(player), Art::Head(player));
        faces.insert(Art::Head(player).address());
    }
    // Equal addresses merge in the set, so two players who share a face make it smaller than the
    // table.
    EXPECT_EQ(faces.size(), players.size());

    for (const Sprite& manager : UIColors::instance().portraits)
        ExpectDrawn(manager);
}

TEST(Art, AShirtShowsOnlyTheDetailsThatItNames)
{
    constexpr Color red{1, 0, 0}, blue{0, 0, 1};
    // Of two collars the first counts, and the white one is dropped.
    EXPECT_EQ(Art::Shirt({red, {{ShirtDetailImage::Collar, blue}, {ShirtDetailImage::Collar, kWhite}}}).address(),
              "Portraits/Shirt~ff0000,Portraits/Collar~0000ff");
    // Without a collar of its own the shirt gets one in its main colour, laid on last.
    EXPECT_EQ(Art::Shirt({red, {{ShirtDetailImage::ShouldersLong, blue}}}).address(),
              "Portraits/Shirt~ff0000,Portraits/ShouldersLong~0000ff,Portraits/Collar~ff0000");
}

TEST(Art, EveryEmblemAndKitIsDrawnAndAnUnknownOneFallsBack)
{
    for (const auto& emblem : Databases::instance().teamEmblemDatabase().data)
    {
        ExpectDrawn(Art::Emblem(emblem.ID));
        ExpectDrawn(Art::Shirt(emblem.data.shirtColours));
        ExpectDrawn(Art::Shirt(emblem.data.awayColours));
    }
    const auto& kits = Databases::instance().teamKitDatabase().data;
    for (const auto& kit : kits)
        ExpectDrawn(Art::Kit(kit.ID));

    ExpectDrawn(Art::Emblem(9999));
    // An unknown kit gives the first kit in the table, while an unknown emblem just needs some
    // picture.
    EXPECT_EQ(Art::Kit(9999), Art::Kit(kits.front()));
}

TEST(Art, EveryCardIsDrawnInEveryForm)
{
    // Invalid and Count are no cards; the remaining pairs are tried in four forms, and the plain
    // backing depends on the variant alone.
    for (const Variant variant : EnumValues<Variant>())
        for (const Rarity rarity : EnumValues<Rarity>())
            if (variant != Variant::Invalid && rarity != Rarity::Count)
            {
                for (const auto form : {Art::CardBacking, Art::CardTile, Art::CardStrip, Art::CardBack})
                    ExpectDrawn(form(variant, rarity));
                ExpectDrawn(Art::VariantBacking(variant));
            }
}

TEST(Art, EveryMemberHasItsPicture)
{
    ExpectAllDrawn(Art::Pack);
    ExpectAllDrawn<Country>(Art::Flag);
    ExpectAllDrawn<CountryCode>(Art::Flag);
    ExpectAllDrawn(Art::CurrencyIcon);
    ExpectAllDrawn(Art::DailyRewardIcon);
    ExpectAllDrawn(Art::TraitIcon);
    ExpectAllDrawn(Art::PositionIcon);
    ExpectAllDrawn(Art::BowlingIcon);
    ExpectAllDrawn(Art::MentalityIcon);
    ExpectAllDrawn(Art::OutcomeIcon);
    ExpectAllDrawn(Art::FeedbackIcon);
    ExpectAllDrawn(Art::FeedbackBacking);
    // The sizes start one below zero and end one above the largest pile, so sizes out of range
    // must find a picture too.
    for (int currency = 0; currency < ToIndex(Currency::Count); ++currency)
        for (int size = -1; size <= Art::kLargestPile + 1; ++size)
            ExpectDrawn(Art::CurrencyPile(static_cast<Currency>(currency), size));

    const UIColors& table = UIColors::instance();
    for (const Sprite& sprite : {table.tutorialProfile, table.unknowFootballerSprite, table.unknowBadgeSprite,
                                 table.xpSprite, table.vipFlashSprite, Art::Symbol("Duck")})
        ExpectDrawn(sprite);

    // No outcome, and the Count of traits, give an empty sprite and not a substitute picture.
    EXPECT_TRUE(Art::OutcomeIcon(engine::Outcome::None).empty());
    EXPECT_TRUE(Art::TraitIcon(Trait::Count).empty());
}

TEST(Art, EveryImageKeyOfTheTablesHasItsPicture)
{
    for (const std::string table :
         {"CareerXP", "Competitions", "EOSMission", "League", "MatchPrep", "PlayerTrait", "Tactics"})
    {
        // The pattern has no opening quote, so it finds any field whose name ends in "icon" or
        // "Icon". Empty values are passed over, as the group needs at least one character. The
        // delimiter "re" lets the pattern contain a bracket followed by a quote.
        const auto keys =
            Matches(ReadResource("Databases/" + table + "Database").value(), R"re([iI]con": *"([^"]+)")re");
        // Guards the loop below, which would pass without checking anything if the field were
        // renamed.
        EXPECT_FALSE(keys.empty()) << table;
        for (const std::string& key : keys)
            ExpectDrawn(Art::Picture(key));
    }
    for (const auto& remark : Databases::instance().matchFeedbackDatabase().data)
    {
        ExpectDrawn(Art::Picture(remark.GetIcon()));
        ExpectDrawn(Art::Picture(remark.GetIconBackground()));
    }
}

TEST(Art, EveryEventHasItsOwnPicturesAndAnUnknownOneAToken)
{
    for (const auto& event : StoreEventDesignData().timedStoreEvents)
    {
        // value() throws for an event without currency details, so such an event fails the test
        // instead of being skipped.
        const EventStoreCurrencyInfo& currency = event.currencyInfo.value();
        for (const std::string& path : {currency.iconPath, currency.pileIconPath, currency.widgetBackingPath})
            EXPECT_THAT(Art::Picture(path).address(), testing::StartsWith("Events/")) << path;
        ExpectDrawn("Icons/Sprite" + currency.spriteID);
    }
    EXPECT_EQ(Art::Picture("Assets/Navigation_MonsoonIcon.png"), Art::CurrencyIcon(Currency::EventStoreToken));
}

TEST(Art, EveryIconThatATextCanHoldIsDrawn)
{
    // Joins the localised text with the tags that code builds, so both sources are searched in one
    // go.
    std::string texts = ReadResource("Data/Localisation/Localisation").value() + GameUtility::GetXPIcon();
    for (const Currency currency : EnumValues<Currency>())
        texts += GameUtility::GetCurrencyIcon(currency);
    for (const PackType type : EnumValues<PackType>())
        texts += GameUtility::GetPackIcon(type);

    const auto numbers = Matches(texts, R"(<sprite=(\d+)>)");
    // A least number of different icons, so that a changed tag format cannot leave the loop with
    // nothing to check.
    EXPECT_GE(numbers.size(), 14u);
    for (const std::string& number : numbers)
        ExpectDrawn("Icons/Sprite" + number);
}
