#include "foundation/json/Serialise.h"
#include "foundation/text/Localisation.h"
#include "model/cards/PackDatabase.h"
#include "model/cards/PlayerDatabase.h"
#include "model/cards/PlayerTraitDatabase.h"
#include "model/cards/PlayerVisualsDatabase.h"
#include "model/criteria/LogicExpressionData.h"
#include "model/criteria/SpecialStringsDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/NamesDatabase.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/career/CompetitionsDatabase.h"
#include "model/databases/career/LeagueRewardsDatabase.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/databases/goals/AchievementDatabase.h"
#include "model/databases/goals/EOSMissionDatabase.h"
#include "model/databases/goals/MatchPrepDatabase.h"
#include "model/databases/goals/MissionDatabase.h"
#include "model/databases/messages/MatchCommentaryDatabase.h"
#include "model/databases/messages/MatchFeedbackDatabase.h"
#include "model/databases/messages/NotificationDatabases.h"
#include "model/databases/store/CatalogDatabase.h"
#include "model/databases/store/StoreBundlesDatabase.h"
#include "model/databases/store/TradeChallengesDatabase.h"
#include "model/design/TitleDataCatalogue.h"
#include "model/save/NewsUserData.h"
#include "model/team/FieldingSetupDatabase.h"
#include "model/team/TacticsDatabase.h"
#include "platform/core/Csv.h"
#include "platform/core/Files.h"
#include "platform/core/Resources.h"
#include "presentation/graphics/CardStyles.h"
#include "ui/framework/tutorial/TutorialData.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

// Checks that hold for every table. What one table must mean is tested beside this file.

namespace
{

using namespace model;

/// Every table as the game has read it, by the name of its file.
const std::map<std::string, Json>& Tables()
{
    const Databases& all = Databases::instance();
    static const std::map<std::string, Json> tables = {
        {"AchievementDatabase", ToJson(all.achievementDatabase())},
        {"CardStyleDatabase", ToJson(presentation::CardStyles())},
        {"CareerXPDatabase", ToJson(all.careerXPDatabase())},
        {"CatalogDatabase", ToJson(all.catalogDatabase())},
        {"CompetitionsDatabase", ToJson(all.competitionsDatabase())},
        {"EOSMissionDatabase", ToJson(all.eosMissionDatabase())},
        {"FieldingSetupDatabase", ToJson(all.fieldingSetupDatabase())},
        {"GeneralNotificationsDatabase", ToJson(all.generalNotificationsDatabase())},
        {"LeagueDatabase", ToJson(all.leaguesDatabase())},
        {"LeagueRewardsDatabase", ToJson(all.leagueRewardsDatabase())},
        {"MatchCommentaryDatabase", ToJson(all.matchCommentaryDatabase())},
        {"MatchFeedbackDatabase", ToJson(all.matchFeedbackDatabase())},
        {"MatchNotificationsDatabase", ToJson(all.matchNotificationsDatabase())},
        {"MatchPrepBonusDatabase", ToJson(all.matchPrepBonusDatabase())},
        {"MatchPrepDatabase", ToJson(all.matchPrepDatabase())},
        {"MissionDatabase", ToJson(all.missionDatabase())},
        // The backend publishes these articles to every player.
        {"News", ToJson(LoadDatabase<NewsUserData>("Databases/News"))},
        {"NamesDatabase", ToJson(all.nameDatabase())},
        {"PackDatabase", ToJson(all.packDatabase())},
        {"PlayerDatabase", ToJson(all.playerDatabase())},
        {"PlayerTraitDatabase", ToJson(all.playerTraitDatabase())},
        {"PlayerVisualsDatabase", ToJson(all.playerVisualsDatabase())},
        {"SpecialStringsDatabase", ToJson(all.specialStringsDatabase())},
        {"StoreBundlesDatabase", ToJson(all.storeBundlesDatabase())},
        {"TacticsDatabase", ToJson(all.tacticsDatabase())},
        {"TeamEmblemDatabase", ToJson(all.teamEmblemDatabase())},
        {"TeamKitDatabase", ToJson(all.teamKitDatabase())},
        {"TradeChallengesDatabase", ToJson(all.tradeChallengeDatabase())},
        {"TutorialData", ToJson(ui::TutorialDataAsset::Instance())},
    };
    return tables;
}

using Visitor = std::function<void(const std::string& member, const Json& value)>;

void Visit(const std::string& member, const Json& value, const Visitor& visitor)
{
    visitor(member, value);
    if (value.IsObject())
        for (const auto& [name, inner] : value.AsObject())
            Visit(name, inner, visitor);
    else if (value.IsArray())
        for (const Json& element : value.AsArray())
            Visit(member, element, visitor);
}

/// Calls the visitor with every value of every table and of the built-in title data.
void ForEachValue(const Visitor& visitor)
{
    for (const auto& [name, table] : Tables())
    {
        SCOPED_TRACE(name);
        Visit(name, table, visitor);
    }
    for (const TitleBlock block : EnumValues<TitleBlock>())
    {
        SCOPED_TRACE(EnumName(block));
        Visit(EnumName(block), Json::Parse(TitleDataCatalogue::Write(block, *TitleDataCatalogue::BuiltIn(block))),
              visitor);
    }
}

/// The English texts by id. The foundation's tests hold the other languages to them.
std::map<std::string, std::string> Texts()
{
    std::map<std::string, std::string> texts;
    for (const CsvRow& row : ParseCsv(ReadResource("Data/Localisation/Localisation").value()))
        texts[row.at(0)] = row.at(1);
    return texts;
}

TEST(AllContent, EveryFileIsATableAndEveryMemberOfItIsRead)
{
    const Folder folder(ContentFolder().PathOf("Databases"));
    for (const std::string& file : folder.List())
    {
        const auto table = Tables().find(file.substr(0, file.find('.')));
        ASSERT_NE(table, Tables().end()) << file;

        std::set<std::string> known;
        Visit("", table->second, [&](const std::string& member, const Json&) { known.insert(member); });
        Visit("", Json::Parse(folder.Read(file).value()), [&](const std::string& member, const Json&) {
            EXPECT_FALSE(known.insert(member).second) << file << " has a member that nothing reads: " << member;
        });
    }
}

TEST(AllContent, EveryCriteriaTextParses)
{
    int texts = 0;
    ForEachValue([&](const std::string& member, const Json& value) {
        const bool isCriteria = member.ends_with("riteria") || member.ends_with("Expression");
        if (!isCriteria || !value.IsString() || value.AsString().empty())
            return;
        ++texts;
        EXPECT_EQ(LogicExpressionData(value.AsString()).parseError(), "") << value.AsString();
    });
    EXPECT_GT(texts, 0);
}

TEST(AllContent, EveryTextIdIsInTheSheet)
{
    const auto texts = Texts();
    ForEachValue([&](const std::string&, const Json& value) {
        if (value.IsString() && value.AsString().starts_with("KVO_"))
        {
            EXPECT_TRUE(texts.contains(value.AsString())) << value.AsString();
        }
    });
}

TEST(AllContent, EveryPlaceholderIsASpecialString)
{
    const std::vector<std::string>& known = Databases::instance().specialStringsDatabase().data;
    for (const auto& [id, text] : Texts())
        for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
            EXPECT_EQ(std::ranges::count(known, text.substr(open + 1, text.find('}', open) - open - 1)), 1)
                << id << ": " << text;
}

bool NamesSomething(const RewardItemData& reward)
{
    const Databases& tables = Databases::instance();
    switch (reward.itemType)
    {
    case RewardItemType::Pack:
        return tables.packDatabase().GetPack(reward.itemID) != nullptr;
    case RewardItemType::Kit:
        return tables.teamKitDatabase().GetEntry(std::stoi(reward.itemID)) != nullptr;
    case RewardItemType::Emblem:
        return tables.teamEmblemDatabase().HasEntry(std::stoi(reward.itemID));
    default:
        return true;
    }
}

TEST(AllContent, EveryRewardNamesSomethingThatExists)
{
    int rewards = 0;
    ForEachValue([&](const std::string&, const Json& value) {
        if (!value["itemID"].IsString() || !value["itemType"].IsString())
            return;
        ++rewards;
        EXPECT_TRUE(NamesSomething(FromJson<RewardItemData>(value))) << value.Dump();
    });
    EXPECT_GT(rewards, 0);
}

}
