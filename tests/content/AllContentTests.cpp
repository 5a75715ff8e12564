#include "foundation/json/Serialise.h"
#include "foundation/text/GameLanguage.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/Words.h"
#include "foundation/util/Collections.h"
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
#include "model/design/TradeChallengeDesignData.h"
#include "model/save/NewsUserData.h"
#include "model/team/FieldingSetupDatabase.h"
#include "model/team/TacticsDatabase.h"
#include "platform/core/Csv.h"
#include "platform/core/Files.h"
#include "platform/core/Resources.h"
#include "presentation/graphics/CardStyles.h"
#include "ui/framework/tutorial/TutorialData.h"

#include <filesystem>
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

/// The sheet's rows by id: the id and then a text in each language.
const std::map<std::string, CsvRow>& Sheet()
{
    static const std::map<std::string, CsvRow> sheet = [] {
        std::map<std::string, CsvRow> rows;
        for (CsvRow& row : ParseCsv(ReadResource("Data/Localisation/Localisation").value()))
            rows[row.at(0)] = std::move(row);
        return rows;
    }();
    return sheet;
}

/// The sheet's column of a language: the id comes first, then the languages in their order.
size_t ColumnOf(GameLanguage language)
{
    return 1 + static_cast<size_t>(std::ranges::find(Localisation::supportedLanguages, language) -
                                   std::begin(Localisation::supportedLanguages));
}

std::multiset<std::string> PlaceholdersIn(std::string_view text)
{
    std::multiset<std::string> names;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        names.emplace(text.substr(open + 1, text.find('}', open) - open - 1));
    return names;
}

/// Every file of the game's code and layouts, with what it holds.
std::vector<std::pair<std::string, std::string>> SourceFiles()
{
    // The content folder beside the programs is a link into the source tree, next to the code.
    const auto root = std::filesystem::canonical(ContentFolder().root()).parent_path() / "src";
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        const std::string ending = entry.path().extension().string();
        if (entry.is_regular_file() && (ending == ".cpp" || ending == ".h" || ending == ".qml"))
            files.emplace_back(std::filesystem::relative(entry.path(), root).string(), ReadFile(entry.path()).value());
    }
    return files;
}

/// Whether the code goes on with `text` after `name`, which is a view of it.
bool IsFollowedBy(const std::string& code, std::string_view name, std::string_view text)
{
    return std::string_view(code).substr(name.data() + name.size() - code.data()).starts_with(text);
}

/// Calls the visitor with each text that follows `opening` up to the first character that `ends` accepts.
void ForEachAfter(const std::string& code, std::string_view opening, const std::function<bool(char)>& ends,
                  const std::function<void(std::string_view)>& visitor)
{
    for (size_t at = code.find(opening); at != code.npos; at = code.find(opening, at + 1))
    {
        const size_t start = at + opening.size();
        size_t end = start;
        while (end < code.size() && !ends(code[end]))
            ++end;
        visitor(std::string_view(code).substr(start, end - start));
    }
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
    ForEachValue([&](const std::string&, const Json& value) {
        if (value.IsString() && value.AsString().starts_with("KVO_"))
        {
            EXPECT_TRUE(Sheet().contains(value.AsString())) << value.AsString();
        }
    });
}

TEST(AllContent, EveryTextIdAndPictureThatCodeAndLayoutsNameExists)
{
    const auto endsNumber = [](char c) { return c < '0' || c > '9'; };
    const auto endsName = [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '/'; };
    int named = 0;
    for (const auto& [file, code] : SourceFiles())
    {
        SCOPED_TRACE(file);
        const auto expectText = [&](const std::string& id) {
            ++named;
            EXPECT_TRUE(Sheet().contains(id)) << id;
        };
        // "MainText(0).prefix" names the prefix alone.
        ForEachAfter(code, "MainText(", endsNumber, [&](std::string_view number) {
            if (!number.empty() && !IsFollowedBy(code, number, ").prefix"))
                expectText(MainText(std::stoi(std::string(number))).ToString());
        });
        ForEachAfter(code, "FrontendText(", endsNumber, [&](std::string_view number) {
            if (!number.empty() && !IsFollowedBy(code, number, ").prefix"))
                expectText(FrontendText(std::stoi(std::string(number))).ToString());
        });
        // A quoted id such as "KVO_Navigation_2", as layouts give them to `textId`. Other quoted texts that begin so
        // are prefixes or stand-ins.
        ForEachAfter(
            code, "\"KVO_", [](char c) { return c == '"' || c == '\n'; },
            [&](std::string_view rest) {
                if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.back())) &&
                    rest.find(' ') == rest.npos)
                    expectText("KVO_" + std::string(rest));
            });
        // A picture is a file of the art folder, named by its folder and its name: "Effects/Shine".
        for (const auto& folder : std::filesystem::directory_iterator(ContentFolder().PathOf("Art")))
        {
            const std::string key = folder.path().filename().string() + "/";
            ForEachAfter(code, "\"" + key, endsName, [&](std::string_view name) {
                // Only a whole key in quotes: "Flags/" + code and the like are made while the game runs.
                if (name.empty() || name.ends_with('/') || !IsFollowedBy(code, name, "\""))
                    return;
                ++named;
                EXPECT_TRUE(ContentFolder().Exists("Art/" + key + std::string(name) + ".svg")) << key << name;
            });
        }
    }
    EXPECT_GT(named, 0);
}

TEST(AllContent, EveryTextIsWrittenInEveryLanguageWithTheSamePlaceholders)
{
    const std::vector<std::string>& known = Databases::instance().specialStringsDatabase().data;
    for (const auto& [id, row] : Sheet())
    {
        SCOPED_TRACE(id);
        ASSERT_EQ(row.size(), 1 + std::size(Localisation::supportedLanguages));
        for (size_t column = 1; column < row.size(); ++column)
        {
            EXPECT_NE(Trim(row[column]), "") << column;
            EXPECT_EQ(PlaceholdersIn(row[column]), PlaceholdersIn(row[1])) << row[column];
            for (const std::string& name : PlaceholdersIn(row[column]))
                EXPECT_TRUE(ContainsElement(known, name)) << row[column];
        }
    }
}

TEST(AllContent, GermanNamesABatterAndBowlingOneWayEverywhere)
{
    // In German the game's cricket is spoken with the game's own loanwords: a batter is a "Batter" and bowling is
    // "Bowlen", on the cards and in the match alike. A fielder's throw, "Wurf", is another thing.
    const size_t german = ColumnOf(GameLanguage::German);
    for (const auto& [id, row] : Sheet())
        for (const std::string_view other :
             {"Schlagmann", "Schlagmänner", "Schlagmanns", "Schlagleut", "Werfer", "Werfen", "Wurftaktik"})
            EXPECT_EQ(row.at(german).find(other), std::string::npos) << id << ": " << row.at(german);
}

TEST(AllContent, GermanNamesARunAndTheOpenChampionshipOneWayEverywhere)
{
    // A run is a "Run" on every German screen, the help included, and the runs chart is its "Runs-Verlauf"; the cup
    // of the play-offs' second four is the "Offene Meisterschaft" in the trophy cabinet and in the play-offs alike.
    const size_t german = ColumnOf(GameLanguage::German);
    for (const auto& [id, row] : Sheet())
        for (const std::string_view other : {"Läufe", "Punkteverlauf", "Open-Meisterschaft"})
            EXPECT_EQ(row.at(german).find(other), std::string::npos) << id << ": " << row.at(german);
}

TEST(AllContent, AGermanTextNamesWhatItsArticlesStandFor)
{
    // An article that runs straight into a genitive ("nur für den des Telefons") has lost the noun between them.
    const size_t german = ColumnOf(GameLanguage::German);
    for (const auto& [id, row] : Sheet())
        for (const std::string_view hole : {" den des ", " dem des ", " das des ", " einen des ", " einem des "})
            EXPECT_EQ((" " + row.at(german)).find(hole), std::string::npos) << id << ": " << row.at(german);
}

TEST(AllContent, TheCommentarysWordsAreTranslatedWhereTheOtherLanguagesTranslateThem)
{
    // Cricket's loanwords (yorker, googly) stay English in every language. A word that one language leaves in English
    // while another translates it is an English word left in that language's commentary.
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return std::string(Trim(text));
    };
    for (const auto& [id, row] : Sheet())
    {
        if (!id.starts_with("KVO_Commentary_") && !id.starts_with("KVO_BowlingType_") &&
            !id.starts_with("KVO_ShotType_"))
            continue;
        const std::string english = lower(row.at(1));
        const bool translatedSomewhere =
            std::any_of(row.begin() + 2, row.end(), [&](const std::string& text) { return lower(text) != english; });
        for (size_t column = 2; column < row.size(); ++column)
            EXPECT_FALSE(translatedSomewhere && lower(row[column]) == english)
                << id << " in column " << column << ": " << row[column];
    }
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
    case RewardItemType::Player:
        // A trade challenge names the edition and gives the id as the amount; the event store names the id alone.
        if (const auto edition = EnumFromName<Variant>(reward.itemID))
            return tables.playerDatabase().FindPlayerData(reward.amount, *edition) != nullptr;
        return tables.playerDatabase().FindPlayerData(std::stoi(reward.itemID), Variant::Base) != nullptr;
    default:
        return true;
    }
}

TEST(AllContent, EveryRewardNamesSomethingThatExists)
{
    int rewards = 0;
    ForEachValue([&](const std::string& member, const Json& value) {
        // What a product of the catalogue holds, and the packs that daily rewards and upsells name.
        if (member == "packs" && value.IsObject() && value["id"].IsString())
        {
            ++rewards;
            EXPECT_TRUE(Databases::instance().packDatabase().GetPack(value["id"].AsString())) << value.Dump();
        }
        if (member.ends_with("PackID") && value.IsString() && !value.AsString().empty())
        {
            ++rewards;
            EXPECT_TRUE(Databases::instance().packDatabase().GetPack(value.AsString())) << member;
        }
        if (!value["itemID"].IsString() || !value["itemType"].IsString())
            return;
        ++rewards;
        EXPECT_TRUE(NamesSomething(FromJson<RewardItemData>(value))) << value.Dump();
    });
    EXPECT_GT(rewards, 0);
}

TEST(AllContent, EveryRewardThatTheTradeChallengesAdvertiseExists)
{
    const auto design = TradeChallengeDesignData::instance();
    std::vector<std::string> texts = design->homeScreenWidgetPacks;
    for (const TradeChallengeEvent& event : design->challengeEvents)
    {
        const auto itemIDs = event.upsell.itemIDs.value_or(std::vector<std::string>());
        texts.insert(texts.end(), itemIDs.begin(), itemIDs.end());
        for (const CricketerWrapper& card : event.upsell.playerVariants.value_or(std::vector<CricketerWrapper>()))
            EXPECT_TRUE(Databases::instance().playerDatabase().FindPlayerData(card.id, card.playerVariant)) << card.id;
    }
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts)
    {
        const auto reward = ParseChallengeReward(text);
        EXPECT_TRUE(reward && NamesSomething(*reward)) << text;
    }
}

}
