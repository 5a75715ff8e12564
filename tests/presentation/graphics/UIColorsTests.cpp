/*
 * Looks up colours, sprites and flags by value, rarity, variant, country and code, and checks the
 * edges of each lookup: values on a boundary, beyond the last entry or not a number, and members
 * that have no entry. Most tests read the shared UIColors table, while the band test fills one of
 * its own so that its limits are known. Entries that are missing by mistake must throw with the
 * member's name, whereas flags fall back to England's.
 */
#include "engine/match/statistics/SimPlayerEvents.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/BotDesignData.h"
#include "model/market/TransferMarketSearchFilter.h"
#include "presentation/graphics/UIColors.h"
#include "presentation/graphics/UIFlags.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace model;
using namespace presentation;

TEST(UIColors, AValueTakesTheBandAboveItOrElseTheLast)
{
    UIColors table;
    table.teamFocusColors = {{0.3f, {}}, {0.6f, {}}, {1, {}}};
    const struct
    {
        // A band's limit belongs to the next band, so 0.3 already lands in the one that ends at
        // 0.6. The value 1 has no band above it and stays in the last, as does 7, and NAN gets the
        // first.
        float value, bound;
    } cases[] = {{0.1f, 0.3f}, {0.3f, 0.6f}, {0.5f, 0.6f}, {0.99f, 1}, {1, 1}, {7, 1}, {NAN, 0.3f}};
    for (const auto& c : cases)
        EXPECT_EQ(table.GetTeamFocusColor(c.value).valueMax, c.bound) << c.value;
    // The rating list of this table was never filled, and an empty list throws instead of giving a
    // default.
    EXPECT_THROW(table.GetTeamOVRColor(0.5f), std::out_of_range);
}

TEST(UIColors, ASidesRatingHasTheColoursOfACardWithThatRating)
{
    const UIColors& table = UIColors::instance();
    // Goes through every base player, so changing either the rating bands or a card's gradient
    // alone shows up here.
    for (const auto& player : Databases::instance().playerDatabase().basePlayers)
        ASSERT_EQ(table.GetTeamOVRColor(player.ovr01).gradient,
                  table.GetCardColors(Variant::Base, player.rarity).cardGradients)
            << player.ovr01;
}

TEST(UIColors, ColoursArePickedByValue)
{
    const UIColors& table = UIColors::instance();
    // The lower limits belong to the better pip: 0.8 still gets pip 1 and 0.79 drops to 2, just as
    // 0.4 gets 3 and 0.39 gets 4.
    for (const auto& [fit, pip] : {std::pair{1.0f, 0}, {0.8f, 1}, {0.79f, 2}, {0.4f, 3}, {0.39f, 4}})
        EXPECT_EQ(table.GetColorForPositionPip(fit), table.positionPipColors[pip]) << fit;

    EXPECT_EQ(UIColors::GetLightOrDarkColor({0, 1, 0}), kWhite);
    EXPECT_EQ(UIColors::GetLightOrDarkColor({1, 1, 0}), kBlack);
    // A tier one past the end of the list takes the last colour.
    EXPECT_EQ(table.GetLeagueTierColor(static_cast<int>(table.leagueTierColors.size())), table.leagueTierColors.back());
    // Positions count from 1, so position 1 reads entry 0; position 0 is no real place and gets
    // entry 4.
    EXPECT_EQ(table.GetColorForPosition(0), table.leagueBracketColors[4]);
    EXPECT_EQ(table.GetColorForPosition(1), table.leagueBracketColors[0]);
    EXPECT_EQ(table.GetColorForPlayoffState(3), table.leaguePlayoffColors[2]);
    EXPECT_EQ(table.GetCardTextColor(Variant::PP, Rarity::Gold), table.GetCardTextColor(Variant::PP, Rarity::Basic));
    EXPECT_EQ(table.GetCardBacking(PackSelection::Embers), table.GetCardBacking(Variant::Embers, Rarity::Basic));
}

TEST(UIColors, AMemberWithoutAnEntryIsNamed)
{
    const UIColors& table = UIColors::instance();
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { table.GetCurrencyPileSprite(Currency::Count); }, "Currency sprite not set for: Count"},
        {[&] { table.GetCardSprite(Rarity::Count); }, "Card sprite not set for: Count"},
        {[&] { table.GetDuckGradient(engine::SimPlayerEventType::Century); }, "Duck Gradient not found - Century"},
        {[&] { table.GetCardTextColor(Variant::Invalid, Rarity::Gold); }, "No card text color for variant: Invalid"},
        {[&] { table.GetVariantBacking(Variant::Invalid); }, "No card backing sprite for variant: Invalid"},
        {[&] { table.GetCardBacking(PackSelection::Count); }, "No card backing sprite for selection: Count"},
    };
    // The whole message has to match, so the wording and the member's name are both part of what
    // is checked.
    for (const auto& [lookUp, message] : cases)
        EXPECT_THAT(lookUp, testing::ThrowsMessage<std::out_of_range>(testing::StrEq(message)));
}

TEST(UIColors, MostBotsHaveAnAvatarAndPeopleHaveNone)
{
    const UIColors& table = UIColors::instance();
    const scene::Sprite& nobody = table.unknowFootballerSprite;
    const std::vector<std::string> bots = BotDesignData::instance()->botIds;
    size_t listed = 0, unlisted = 0;
    for (size_t i = 0; i < bots.size(); ++i)
    {
        // An id equal to the third argument gets no portrait, even with the bot flag set.
        EXPECT_EQ(table.GetProfilePicture(bots[i], true, bots[i]), nobody);
        EXPECT_EQ(table.GetProfilePicture("other" + bots[i], false, "user"), nobody);
        // A bot on the list is known by its id even with the flag off, and its portrait is the one
        // at its own index. The at call throws if there are fewer portraits than bots.
        listed += table.GetProfilePicture(bots[i], false, "user") == table.portraits.at(i);
        unlisted += table.GetProfilePicture("other" + bots[i], true, "user") != nobody;
    }
    // Some bots go without a portrait on purpose, so the share may lie anywhere from 0.84 to 0.96.
    for (const size_t count : {listed, unlisted})
        EXPECT_NEAR(static_cast<double>(count) / static_cast<double>(bots.size()), 0.9, 0.06);
}

TEST(ColorGradient, BlendsBetweenStopsAndHoldsAtTheEnds)
{
    // Three stops lie at 0, 0.5 and 1, so 0.75 is halfway from green to blue: half of each.
    const ColorGradient gradient{0xFF0000, 0x00FF00, 0x0000FF};
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0, 0.5f, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(9), (Color{0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(NAN), (Color{1, 0, 0}));
}

TEST(UIFlags, OnlyWhatHasNoFlagOfItsOwnGetsEnglands)
{
    const scene::Sprite england = UIFlags::GetFlag(Country::England);
    // Compares both ways: England and Count must have this flag, and any other country that shares
    // it fails.
    for (const Country country : EnumValues<Country>())
        EXPECT_EQ(UIFlags::GetFlag(country) == england, country == Country::England || country == Country::Count)
            << EnumName(country);
    EXPECT_EQ(UIFlags::GetFlagForLanguage(GameLanguage::Dutch), england);
    EXPECT_EQ(UIFlags::GetFlagForLanguage(GameLanguage::Catalan).address(), "iso/es");
}

TEST(UIFlags, ACodeTellsTheCountryAndTheWestIndiesShirt)
{
    EXPECT_EQ(UIFlags::GetCountryFromCode(CountryCode::US), Country::USA);
    // A code without a country of its own gives Count, while a number outside the codes throws
    // when its flag is asked for.
    EXPECT_EQ(UIFlags::GetCountryFromCode(CountryCode::AQ), Country::Count);
    EXPECT_THROW(UIFlags::GetFlag(static_cast<CountryCode>(249)), std::out_of_range);

    const auto colour = [](Country country, CountryCode code) {
        return UIFlags::GetShirtColours(country, code).PrimaryColour;
    };
    // The code decides here and not the country: India with Jamaica's code gets the shirt of
    // Barbados, and with its own code a different one.
    EXPECT_EQ(colour(Country::India, CountryCode::JM), colour(Country::Barbados, CountryCode::BB));
    EXPECT_NE(colour(Country::India, CountryCode::JM), colour(Country::India, CountryCode::IN));
    EXPECT_EQ(colour(Country::Peru, CountryCode::PE), colour(Country::Chad, CountryCode::TD));
}
