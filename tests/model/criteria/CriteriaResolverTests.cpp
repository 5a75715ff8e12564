/*
 * Checks how names such as PlayerStats_Season_Runs are answered from a save, alone, inside logical
 * expressions and as placeholders in texts. The tests change the records held by the fixture and
 * then read a name again, so the order of steps within a test matters: many first show the answer
 * without a record and then the answer with it. Three kinds of answer are kept apart throughout: a
 * value such as 0 or False, the word "nothing" where no value is to be had, and a CriteriaError
 * for a question that cannot be put. The last test feeds damaged expressions to the same
 * evaluation and sorts their outcomes.
 */
#include "foundation/text/Localisation.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/Words.h"
#include "foundation/util/Random.h"
#include "model/competitions/CupUserData.h"
#include "model/competitions/LeagueUserData.h"
#include "model/competitions/RoundText.h"
#include "model/criteria/CriteriaClub.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/criteria/CriteriaResolvers.h"
#include "model/criteria/SpecialStringsDatabase.h"
#include "model/criteria/TextVariables.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/career/CompetitionsDatabase.h"
#include "model/databases/goals/MatchPrepDatabase.h"
#include "model/databases/goals/MissionDatabase.h"
#include "model/save/MatchPreparationUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/TeamUserData.h"

using namespace model;
using namespace testing;

namespace
{

// The localised texts are loaded and unloaded around each test, so tests may compare localised
// words without loading them. The club, its save, the context and Read come from the base.
struct CriteriaResolver : CriteriaClub
{
    CriteriaResolver() { Localisation::LoadData(); }
    ~CriteriaResolver() override { Localisation::Unload(); }

    // Only the counter of the given period is raised. The periods do not feed each other: runs put
    // into the season leave the daily count at 0.
    void Count(StatType period, PlayerStatsEnum counter, int value)
    {
        save.playerUserData->playerStats.GetStats(period)->AddStat(counter, value);
    }
};

/// One small edit: a cut, a repeat, a stray byte, or a word or sign of the language.
void Mutate(std::string& text, Random& random)
{
    // Besides operators, the list holds numbers at the edge of their types: 2147483648 is one more
    // than a 32-bit int can hold, and 1e39 is beyond the range of a float.
    static const std::vector<std::string> signs = {"(", ")", "&&",         "||",   ">=",  "==",  "!=", "<",
                                                   "+", "-", "*",          "/",    "_",   "\"",  "'",  ".",
                                                   "e", "0", "2147483648", "1e39", "NaN", "True"};
    // Built once, on the first call. Names that are not served are dropped, so an inserted word is
    // one that a resolver claims to know and the damage goes deeper than an unknown name.
    static const std::vector<Criteria> words = [] {
        std::vector<Criteria> served = EnumValues<Criteria>();
        std::erase_if(served, std::not_fn(CriteriaEnum::IsServed));
        return served;
    }();
    const auto pick = [&](const auto& list) { return list[random.Next(static_cast<int>(list.size()))]; };

    // The added 1 makes the end of the text a possible position too, and keeps the range from
    // being empty when earlier edits have removed everything.
    const size_t at = random.Next(static_cast<int>(text.size()) + 1);
    // Without a separator before the position, find_last_of gives npos, and adding 1 wraps it to
    // 0, the start of the text. In "PlayerStats_Season" with position 14, the underscore at 11
    // gives a start of 12.
    const size_t wordStart = text.substr(0, at).find_last_of("_<>=&|(+*/") + 1;
    // The search begins at the position itself, so the end never lies before the start and the
    // length used below cannot wrap. A word that runs to the end of the text gives npos, which min
    // turns into the size.
    const size_t wordEnd = std::min(text.find_first_of("_<>=!&|)+*/", at), text.size());
    switch (random.Next(6))
    {
    // A cut that reaches past the end is shortened by erase, and one at the very end changes
    // nothing.
    case 0:
        text.erase(at, random.Next(1, 6));
        break;
    // The repeat starts at the beginning of the word, not at the position, and may run on into the
    // words after it. substr makes a copy, so the text can be inserted into itself.
    case 1:
        text.insert(at, text.substr(wordStart, random.Next(1, 30)));
        break;
    // The whole byte range is used, so a zero byte or half of a multi-byte character can land in
    // the middle of a text.
    case 2:
        text.insert(at, 1, static_cast<char>(random.Next(256)));
        break;
    case 3:
        text.insert(wordEnd, pick(signs));
        break;
    case 4:
        text.insert(wordEnd, pick(signs) + EnumName(pick(words)));
        break;
    // Underscores bound a word, so in PlayerStats_Season_Runs only one of the three parts is
    // exchanged. Between two adjacent separators the word is empty and the new name is simply
    // inserted.
    default:
        text.replace(wordStart, wordEnd - wordStart, EnumName(pick(words)));
    }
}

}

TEST_F(CriteriaResolver, StatisticsAreReadByPeriod)
{
    // With no games played the rate is 0, so the division by the number of games has to be
    // guarded.
    EXPECT_EQ(Read("PlayerStats_AllTime_WinRate_Percentage"), "0");
    Count(StatType::CurrentSeasonStats, PlayerStatsEnum::Runs, 640);
    Count(StatType::LeagueStats, PlayerStatsEnum::Runs, 90);
    // Three wins in five games make the rate of 0.6 that is compared below.
    Count(StatType::AllTimeStats, PlayerStatsEnum::GamesPlayed, 5);
    Count(StatType::AllTimeStats, PlayerStatsEnum::Wins, 3);
    Count(StatType::AllTimeStats, PlayerStatsEnum::Draws, 1);
    Count(StatType::AllTimeStats, PlayerStatsEnum::Losses, 1);

    EXPECT_EQ(Read("PlayerStats_Season_Runs"), "640");
    EXPECT_EQ(Read("PlayerStats_Daily_Runs"), "0");
    // An unused period such as Daily reads 0, but this one has no value at all.
    EXPECT_EQ(Read("PlayerStats_Challenger_Runs"), "nothing");
    EXPECT_EQ(Read("PlayerStats_AllTime_MatchesPlayed"), "5");
    EXPECT_TRUE(EvaluateCriteria("PlayerStats_AllTime_WinRate==0.6&&PlayerStats_AllTime_Win==3", context));
    EXPECT_TRUE(EvaluateCriteria("PlayerStats_Season_Runs>=500", {.save = &save})) << "records alone answer it";

    // The 90 runs were counted above, yet they stay hidden until the save has a career league in
    // progress.
    EXPECT_EQ(Read("PlayerStats_League_Runs"), "nothing");
    save.leagueUserData->careerLeagueData = CareerLeagueData{.progress = LeagueProgress::LeagueInProgress};
    EXPECT_EQ(Read("PlayerStats_League_Runs"), "90");
}

TEST_F(CriteriaResolver, CareerProgressFollowsTheRecordsAndTheTables)
{
    const auto& levels = Databases::instance().careerXPDatabase();
    // Half the target of the first row is where the 50 below comes from. The XP stays as it is
    // while the tier changes, so the later answers depend on the tier alone.
    save.careerXPUserData->currentLevelXP = levels.data.front().targetXP / 2;
    EXPECT_EQ(Read("CareerRoad_PlayerXPPercentage"), "50");
    // tierID counts rows from zero, so this is the last row, where the road is complete whatever
    // the XP says. One more is outside the table and reads 0 instead of reaching past the last
    // row.
    save.careerXPUserData->tierID = levels.EntryCount() - 1;
    EXPECT_EQ(Read("CareerRoad_PlayerXPPercentage"), "100");
    save.careerXPUserData->tierID = levels.EntryCount();
    EXPECT_EQ(Read("CareerRoad_PlayerXPPercentage"), "0");
    EXPECT_EQ(Read("PlayerTeam_TierOVRExpectation"), "False") << "beyond the table, its last row counts";

    // Without mission records there is no answer. Once they exist, a missing ID means False, as
    // the auction question shows.
    EXPECT_EQ(Read("Mission_StarterBoughtPlayer"), "nothing");
    save.missionUserData = std::make_shared<MissionUserData>();
    save.missionUserData->starterMission.completedIDs = {38};
    EXPECT_EQ(Read("Mission_StarterBoughtPlayer"), "True");
    EXPECT_EQ(Read("Mission_StarterAuctionedPlayer"), "False");

    save.matchPrepUserData = std::make_shared<MatchPreparationUserData>();
    // The ID is looked up by category, so the test keeps working when the table is renumbered.
    save.matchPrepUserData->completedIDs = {
        Databases::instance().matchPrepDatabase().GetEntry(MatchPrepCategory::Scout)->id};
    EXPECT_EQ(Read("MatchPreparation_OppScouted"), "True");
    EXPECT_EQ(Read("MatchPreparation_ReviewStrategies"), "False");
}

TEST_F(CriteriaResolver, CompetitionsAreSeenFromTheUsersSide)
{
    // With no league match ahead, the hours are the largest 32-bit int, so a condition asking for
    // fewer than some number of hours does not hold by accident.
    EXPECT_EQ(Read("League_NextMatchTimeHours"), "2147483647");
    EXPECT_EQ(Read("IsPlayoffFinal"), "False");
    auto& league = save.leagueUserData->careerLeagueData.emplace().leagueData.emplace();
    // The start is set relative to the context's own clock, so 90 minutes give exactly 1.5 hours
    // however long the test runs.
    league.startTimeUTC = ToTicks(context.now + std::chrono::minutes(90));
    league.matchData = {{.x = "rival", .y = "user", .h = MatchHistory{.x = 150, .y = 120, .xO = 20, .yO = 20}}};
    EXPECT_EQ(Read("League_NextMatchTimeHours"), "1.5");
    EXPECT_EQ(Read("League_SeasonPosition"), "1");

    const CompetitionDatabaseEntry cupRow{.competition = Competition::Cup};
    // Passes the table row as the value that stands before the name, which is how a name gets
    // asked about a particular competition.
    const auto ask = [&](Criteria name) { return ModelCriteria().GetData(name, &cupRow, context).ToString(); };
    // Before there are cup records, a yes-or-no question is answered with False, while the round
    // itself has no sensible value and raises an error.
    EXPECT_EQ(ask(Criteria::IsFinalMatch), "False");
    EXPECT_THROW(ask(Criteria::Round), CriteriaError);

    save.cupUserData = std::make_shared<CupUserData>();
    save.cupUserData->careerCupData.emplace().knockoutData.matchData = {
        {.x = "user", .y = "rival", .h = MatchHistory{.x = 150, .y = 120}}, {.x = "user", .y = "other", .r = 1}};
    EXPECT_EQ(Read("CareerCup_MaxRound"), "1");
    EXPECT_EQ(ask(Criteria::RoundName), "Semi-Final");
    EXPECT_EQ(ask(Criteria::NextRoundName), "Final");
    // The round index counts from zero, so 1 is shown as Round 2.
    EXPECT_EQ(GetRoundText(1, 4), "Round 2");
}

TEST_F(CriteriaResolver, CardsAndTheProfileAreBothPeopleButOnlyCardsHaveRatings)
{
    user.SetFullName("Asha Rao");
    EXPECT_EQ(Read("Player_NameNoSpaces"), "AshaRao");
    EXPECT_EQ(Read("Player_TotalStats_WinRate"), "0");
    // Only the form is checked: full weekday, two-digit day, full month and four-digit year.
    EXPECT_THAT(Read("Player_DOBLong"), MatchesRegex("[A-Z][a-z]+day, [0-9]{2} [A-Z][a-z]+ [0-9]{4}"));
    // Questions that do not fit the person are errors, unlike a missing person, which reads
    // "nothing" at the end of this test.
    EXPECT_THROW(Read("Player_Position"), CriteriaError);
    EXPECT_THROW(Read("Captain_TotalStats"), CriteriaError);
    // The message names only the last part of the name, Runs, and not the whole Player_Runs.
    EXPECT_THAT([&] { Read("Player_Runs"); },
                ThrowsMessage<CriteriaError>("Person Criteria type is not implemented: Runs"));

    save.squadUserData->captainID = "card-0";
    EXPECT_TRUE(EvaluateCriteria("Captain_Position=='WicketKeeper'&&Captain_IsStartingPlayer==True", context));
    // Names that lead to a club or a person can be compared with each other directly, without
    // going through a text or an ID.
    EXPECT_TRUE(EvaluateCriteria("Captain_Team==PlayerTeam&&PlayerTeam_Captain==Captain", context));
    EXPECT_EQ(Read("Captain_OVR"), CriteriaValue(team.GetCaptain()->stats().GetStat01()).ToString());

    // The two questions are not exclusive: Silver answers True to both, Gold only to the second
    // and Bronze to neither.
    for (const auto& [rarity, isOneHigher, isFarHigher] : {std::tuple(Rarity::Bronze, "False", "False"),
                                                           {Rarity::Silver, "True", "True"},
                                                           {Rarity::Gold, "False", "True"}})
    {
        const auto card = Cricketer::Create(Row{.rarity = rarity, .isUnknown = true});
        // The variable gets a bare pointer to a card that dies at the end of each pass. It has to
        // be cleared after the loop, before the next read of Subject.
        context.variables.subject = static_cast<const Person*>(card.get());
        EXPECT_EQ(Read("Subject_RarityOneHigherThanTeamAverage"), isOneHigher);
        EXPECT_EQ(Read("Subject_RarityMoreThanOneHigherThanTeamAverage"), isFarHigher);
        EXPECT_EQ(Read("Subject_IsStartingPlayer"), "False");
    }
    context.variables.subject = nullptr;
    EXPECT_EQ(Read("Subject_Name"), "nothing");
}

TEST_F(CriteriaResolver, AnotherClubIsJudgedByItsOwnRecordsButOrdersAreTheUsers)
{
    Team other;
    // The flag marks this club like the user's own, but its records are separate and empty, so an
    // answer taken from the save would stand out.
    other.isPlayerTeam = true;
    other.data->teamUserData = std::make_shared<TeamUserData>();
    const auto ask = [&](Criteria name, const CriteriaValue& before) {
        return ModelCriteria().GetData(name, before, context).ToString();
    };
    // A club without a name goes by this localised text. Looking it up keeps the test independent
    // of the wording.
    const std::string unnamed = Localisation::Localise(MainText(1481));
    EXPECT_EQ(ask(Criteria::Name, &other), unnamed);
    EXPECT_EQ(ask(Criteria::NameNoSpaces, &other), ReplaceAll(unnamed, " ", ""));
    EXPECT_EQ(ask(Criteria::PlayerHighestOVRDiff, &other), "False");
    // The user's eleven has no saved order, which an empty club would not need.
    EXPECT_EQ(ask(Criteria::BattersOrder, &other), "False");
    // The question is put to the other club, yet the answer equals that for the user's team.
    EXPECT_EQ(ask(Criteria::BowlersOrder, &other), Read("PlayerTeam_BowlersOrder"));

    // A negative style ID gives level 0, not an error.
    const TeamCustomisationUserData look{.selectedKitStyleID = -7};
    EXPECT_EQ(ask(Criteria::KitIDLevel, &look), "0");

    const CompetitionDatabaseEntry cupRow{.competition = Competition::Cup};
    const CompetitionDatabaseEntry leagueRow{.competition = Competition::CareerLeague};
    // The save has no cup records here, so this answer comes from the table row alone. Whether the
    // user takes part is a separate question, answered False further down.
    EXPECT_EQ(ask(Criteria::IsGroupStage, &cupRow), "True");
    EXPECT_EQ(ask(Criteria::IsGroupStage, &leagueRow), "False");
    EXPECT_EQ(ask(Criteria::IsSemiFinalMatch, &leagueRow), "False") << "without asking for the user's cup";
    EXPECT_EQ(ask(Criteria::PlayerInGroupStage, &cupRow), "False");

    // The same pair in both orders: being at home depends on which side carries the user's ID.
    const MatchData atHome{.x = "user", .y = "rival"};
    const MatchData away{.x = "rival", .y = "user"};
    EXPECT_EQ(ask(Criteria::PlayerAtHome, &atHome), "True");
    EXPECT_EQ(ask(Criteria::PlayerAtHome, &away), "False");
    EXPECT_EQ(ask(Criteria::TeamsOVRDiff, &away), "1");
}

TEST_F(CriteriaResolver, TheThirdBestCardIsFoundWithoutReorderingTheSquad)
{
    // The bounds are captured by value because the returned predicate outlives this call. The
    // lower bound is excluded and the upper included, so neighbouring ranges share no card.
    const auto withHighestStat = [](float low, float high) {
        return [=](const Row& row) { return row.stats.GetStat01() > low && row.stats.GetStat01() <= high; };
    };
    // Above every card of the squad, a card with the third highest stat and two with higher ones.
    float highest = 0;
    for (const CricketerPtr& card : team.players())
        highest = std::max(highest, card->stats().GetStat01());
    // Splits the room above the squad in two. With a highest stat of 0.8 the middle is 0.9: the
    // third card lies above 0.8 and up to 0.9, the two better ones above 0.9.
    const float middle = (highest + 1) / 2;
    const std::string third = AddCard(withHighestStat(highest, middle));
    AddCard(withHighestStat(middle, 1));
    AddCard(withHighestStat(middle, 1));
    // A copy, taken after the three cards were added. A reference would be compared with itself
    // and could not show a changed order.
    const CricketerList before = team.players();

    EXPECT_EQ(Read("PlayerTeam_Top3OVR"), CriteriaValue(team.GetPlayer(third)->GetOverall01()).ToString());
    EXPECT_EQ(team.players(), before);
}

TEST_F(CriteriaResolver, PlaceholdersAreFilledFromTheTextVariablesGivenAndTheirContext)
{
    // The resolver is shared by the whole process, so the former one is kept and put back on the
    // last line. The checks in between are EXPECTs, which carry on after a failure and so still
    // reach it.
    const PlaceholderResolver former = LocalisationUtility::SetPlaceholderResolver(nullptr);
    InstallPlaceholderResolver();
    const auto fill = [](const char* text, const StringVariableParser& variables = {}) {
        return Localisation::GetSpecialStringsData(0, text, variables);
    };

    // 0.125 is exact in binary, so the percentage is exactly 12.5 and is shown as 12. A subject
    // that was not given leaves its name in the text, without the braces.
    EXPECT_EQ(
        fill("{Number}, {Number_Ordinal}, {Percentage}%, {Subject2_Name}", {.intValue1 = 22, .floatValue1 = 0.125f}),
        "22, 22nd, 12%, Subject2_Name");
    EXPECT_EQ(fill("{Number2_Ordinal}, {Number3_Ordinal}", {.intValue2 = 101, .intValue3 = 0}), "101st, 0th");
    EXPECT_EQ(fill("{Number}, {Percentage}%"), "0, 0%") << "nothing is left from the texts before";

    user.SetFullName("Asha Rao");
    EXPECT_EQ(fill("{Player_Name}", {.context = &context}), "Asha Rao");
    {
        // Stands in for the running game until the end of this block. Texts filled without a
        // context of their own then take the user from here.
        const ScopedVariable game(gameTextContext, [&] { return context; });
        EXPECT_EQ(fill("Welcome to {GameName}, {Player_Name}"), "Welcome to Zembrolt, Asha Rao");
        const CriteriaContext nobody;
        EXPECT_EQ(fill("{Player_Name}", {.context = &nobody}), "Player_Name") << "a context named wins over the game's";
    }
    // Must come before the next step, which logs an error on purpose. Up to here, placeholders
    // without a value were left as names and not reported.
    EXPECT_THAT(log.Errors(), IsEmpty());

    EXPECT_THAT(fill("{Player_Age}"), HasSubstr("-ERROR: {Player_Age} -"));
    EXPECT_TRUE(log.Contains("No data found for special string: Player_Age"));
    LocalisationUtility::SetPlaceholderResolver(former);
}

/// ZEMBROLT_MUTATIONS sets how many texts are tried.
TEST_F(CriteriaResolver, MutatedTextsEndInAValueOrAHandledError)
{
    // These combine what table texts may lack: nested brackets, arithmetic, both kinds of quotes
    // and a negative number.
    std::vector<std::string> originals = {
        "(PlayerStats_Season_Runs+PlayerStats_Season_Sixes*6)/2>=250||(IsPlayoff==True&&Number!=-1)",
        "Captain_Rarity=='Gold'||PlayerTeam_Captain_Name==\"Asha Rao\"",
        "PlayerTeam_SquadOVR-PlayerTeam_Customization_KitID>League_NextMatchTimeHours",
    };
    // Taken before the table rows are appended, so indexes below it keep meaning the three texts
    // above.
    const int intricateCount = static_cast<int>(originals.size());
    const auto addCriteriaOf = [&](const auto& rows) {
        for (const auto& row : rows)
            if (!row.criteria.empty())
                originals.push_back(row.criteria);
    };
    addCriteriaOf(Databases::instance().missionDatabase().database);
    addCriteriaOf(Databases::instance().matchPrepDatabase().data);
    // With these records in place, mission and preparation names can yield real values instead of
    // "nothing".
    save.missionUserData = std::make_shared<MissionUserData>();
    save.matchPrepUserData = std::make_shared<MatchPreparationUserData>();

    const char* setting = std::getenv("ZEMBROLT_MUTATIONS");
    const int count = setting ? std::stoi(setting) : 3000;
    // Each text ends in one of these three counts. With the default of 3000, each must end above
    // 30, or the mutations are too tame or too wild to test anything.
    int refused = 0, failed = 0, evaluated = 0;
    // The fixed seed makes each run try the same texts, so a failure can be repeated.
    Random random(2026);
    for (int i = 0; i < count; ++i)
    {
        // Every other text is one of the intricate ones above.
        std::string text = originals[random.Next(i % 2 ? intricateCount : static_cast<int>(originals.size()))];
        for (int edits = random.Next(1, 3); edits > 0; --edits)
            Mutate(text, random);

        // Built outside the try block on purpose: parsing must not throw but keep its complaint in
        // parseError, where the check below finds it.
        const LogicExpressionData expression(text);
        try
        {
            const bool result = expression.EvaluateExpression(context);
            const bool isRefused = !expression.parseError().empty();
            // A text that could not be parsed must count as not fulfilled. The assertion stops at
            // the first offender and prints it.
            ASSERT_FALSE(result && isRefused) << text;
            ++(isRefused ? refused : evaluated);
        }
        // What a resolver reports is a runtime error; a logic error or a bad access would be a fault of the code.
        catch (const std::runtime_error&)
        {
            ++failed;
        }
        // Keeps the messages of thousands of broken texts from piling up.
        log.Clear();
    }
    // The mutations reach all three ends.
    EXPECT_GT(std::min({refused, failed, evaluated}), count / 100);
    RecordProperty("outcomes", PrintToString(std::tuple(refused, failed, evaluated)));
}
