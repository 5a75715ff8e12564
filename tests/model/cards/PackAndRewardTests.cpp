/*
 * Checks how packs are looked up and described, and how reward texts become RewardItemData and
 * turn back into display text. The pack lookups read the shared Databases instance, while the drop
 * rate test builds its own entry and changes it step by step, so each expected text rests on the
 * changes before it. The parsing tests pair results with what a LogCapture recorded, since a wrong
 * text can still yield a reward.
 */
#include "foundation/text/Localisation.h"
#include "model/cards/PackDatabase.h"
#include "model/cards/RewardItemData.h"
#include "model/databases/Databases.h"
#include "model/text/Icons.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

using namespace model;

TEST(PackDatabase, AnUnsellablePackIsARowOfItsOwnUnderTheKeyAskedFor)
{
    const PackDatabase& packs = Databases::instance().packDatabase();
    // Both lookups give an unsellable gold pack, but each row carries the key that was asked for.
    // The plain gold row must stay sellable after them.
    const auto* suffixed = packs.GetPack("gold_Unsellable");
    const auto* forced = packs.GetPack("gold", true);

    EXPECT_EQ(suffixed->id, "gold_Unsellable");
    EXPECT_EQ(forced->id, "gold");
    EXPECT_TRUE(suffixed->Unsellable && forced->Unsellable);
    EXPECT_EQ(suffixed->cardCount, packs.GetPack("gold")->cardCount);
    EXPECT_FALSE(packs.GetPack("gold")->Unsellable);
    EXPECT_EQ(packs.GetPack("tin_Unsellable"), nullptr);
}

TEST(PackDatabase, TheDropRateTextListsTheTableThatMatters)
{
    TestPlatform platform;
    Localisation::LoadData();
    const std::string several = Localisation::Localise(MainText(1255)) + "\n";

    PackDatabaseEntry pack{.nameID = "Tin", .cardCount = 1};
    // A band holds its lower bound, upper bound and chance as fractions. 0.5 to 0.6 prints as
    // 50-60, equal bounds print as one number, and 0.004 prints as <1%.
    pack.mainDropTable.ovrBands = {{0.5f, 0.6f, 0.996f}, {0.7f, 0.7f, 0.004f}};
    const std::string mainLines = "OVR: 50-60 = 99.6%\nOVR: 70 = <1%\n";
    EXPECT_EQ(PackDatabase::GetPackDropRateText(&pack),
              "Tin\n" + Localisation::Localise(MainText(3327)) + "\n" + mainLines);

    pack.cardCount = 2;
    // With two cards and a premium table, the main table drops out of the text. The Base variant
    // is left out as well, so its 75% appears nowhere.
    pack.premiumDropTable.ovrBands = {{0.8f, 0.9f, 1}};
    pack.premiumDropTable.variantData = {{Variant::Heroes, {.prob = 0.25f}}, {Variant::Base, {.prob = 0.75f}}};
    EXPECT_EQ(PackDatabase::GetPackDropRateText(&pack), "Tin\n" + several + "OVR: 80-90 = 100%\nHeroes = 25%\n");

    // Merge lists both tables, and the premium band falls from 100% to 25%, the share that Heroes
    // has in the premium table.
    pack.textDisplayType = PackTextDisplayType::Merge;
    pack.Unsellable = true;
    EXPECT_EQ(PackDatabase::GetPackDropRateText(&pack),
              "Tin (Unsellable)\n" + several + mainLines + "OVR: 80-90 = 25%\nHeroes = 25%\n");
    EXPECT_EQ(PackDatabase::GetPackDropRateText("tin"), "");
    Localisation::Unload();
}

TEST(RewardItemData, ReadsEachShapeOfTextAndComplainsOfTheWrongOnes)
{
    using enum RewardItemType;
    // Empty braces mean no reward. HC_10_5 and Player_85 have an unexpected number of parts yet
    // give a bare type without an error, whereas Gems_5 logs one and still gives SC with its
    // amount of 5.
    const struct
    {
        const char* text;
        std::optional<RewardItemData> reward;
        bool complains = false;
    } cases[] = {
        {" XP_50 ", {{XP, "", 50}}},
        {"HC_10_5", {{HC}}},
        {"Emblem", {{Emblem}}},
        {"Kit_3", {{Kit, "3"}}},
        {"Pack_gold_2", {{Pack, "gold", 2}}},
        {"Player_85_1-Unsellable", {{Player, "85", 1, true}}},
        {"Player_85", {{Player}}},
        {"  ", {}},
        {"Kit_3_1", {}, true},
        {"Pack_gold", {}, true},
        {"Gems_5", {{SC, "", 5}}, true},
    };
    for (const auto& c : cases)
    {
        // A fresh capture for each case keeps an earlier complaint from counting against a later
        // text.
        LogCapture log;
        EXPECT_EQ(RewardItemData::Parse(c.text), c.reward) << c.text;
        EXPECT_EQ(!log.Errors().empty(), c.complains) << c.text;
    }
    // The hyphen separates the parts here, so gold_Unsellable stays whole as the id.
    EXPECT_EQ(RewardItemData::ParseTradeChallengePackOnly("Pack-gold_Unsellable-1"),
              (RewardItemData{Pack, "gold_Unsellable", 1}));
    EXPECT_EQ(RewardItemData::ParseTradeChallengePackOnly("SC-5"), std::nullopt);
}

TEST(RewardItemData, AnAmountThatDoesNotReadIsLoggedAndThrown)
{
    LogCapture log;
    EXPECT_THROW(RewardItemData::Parse("SC_lots"), std::invalid_argument);
    // A missing amount throws here, while Parse answers the similar Pack_gold with no reward.
    EXPECT_THROW(RewardItemData::ParseTradeChallengePackOnly("Pack-gold"), std::invalid_argument);
    EXPECT_TRUE(log.Contains("[RewardItemData] incorrect format found: SC_lots"));
    EXPECT_TRUE(log.Contains("[RewardItemData] incorrect format found: Pack-gold"));
}

TEST(RewardItemData, ShowsItsIconAndAmount)
{
    EXPECT_EQ(RewardItemData::Parse("SC_500")->GetRewardText(), "<sprite=0>+500");
    EXPECT_EQ(RewardItemData::Parse("Pack_gold_2")->GetRewardText(), GameUtility::GetPackIcon(PackType::Gold) + "x2");
    // Parsing accepts an unknown pack id, which only shows later as an empty text.
    EXPECT_EQ(RewardItemData::Parse("Pack_tin_2")->GetRewardText(), "");
}
