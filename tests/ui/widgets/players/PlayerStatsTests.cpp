/*
 * Checks the statistics panel, the made-up records of bots, the rules for badges and the bar of a
 * single stat. Clubs are built in memory with chosen counters, handed to the placed panel, and the
 * labels, fills and badges are read back by node name. The rules for bots and badges are static
 * functions, so those tests call them directly first and then look at the panel.
 */
#include "model/save/PlayerUserData.h"
#include "model/save/SaveData.h"
#include "presentation/graphics/UIColors.h"
#include "ui/UiTest.h"
#include "ui/widgets/players/UIPlayerStatsData.h"

#include <fmt/format.h>

using namespace scene;
using namespace ui;
using model::PlayerStatsEnum;

namespace
{

struct PlayerStatsTest : UiTest
{
    void SetUp() override
    {
        UiTest::SetUp();
        stats = &Place<UIPlayerStatsData>("PlayerStatsBench");
    }

    /// Another club that plays, with these counters of all time.
    std::shared_ptr<model::Team> Club(std::string id, std::map<PlayerStatsEnum, int> counters)
    {
        // Writes the counters into the all-time container that the new record owns, so they can be
        // shown only for that type of stats. AddStat adds to what is there, and on a fresh record
        // the result is the value itself.
        auto records = std::make_shared<model::SaveData>();
        auto player = std::make_shared<model::PlayerUserData>();
        model::PlayerStatsContainer& container = *player->playerStats.GetStats(model::StatType::AllTimeStats);
        for (const auto& [counter, value] : counters)
            container.AddStat(counter, value);
        records->playerUserData = player;
        return std::make_shared<model::Team>(std::move(id), records);
    }

    // Reads the label at the moment of the call, so it gives what the latest Setup wrote.
    std::string Text(std::string_view name) const { return Label(stats->node.FindDeep(name)).text(); }

    UIPlayerStatsData* stats = nullptr;
};

// A figure of zero is shown as a dash, both for a club without any record and for the rate of one
// that has lost all its matches.
TEST_F(PlayerStatsTest, AClubWithoutResultsShowsDashesAndEmptyBars)
{
    stats->Setup(*Club("club", {}), model::StatType::AllTimeStats);
    EXPECT_EQ(Text("winLabel"), "-");
    EXPECT_EQ(Text("lossesLabel"), "-");
    // No match played, no rate: a club that has yet to play has not won them all.
    EXPECT_EQ(Text("winRateLabel"), "-");
    EXPECT_FLOAT_EQ(stats->node.FindDeep("winsFill").GetFloat("fillAmount"), 0);

    // The same panel is set up again, so the new texts must replace the old. Ten losses in ten
    // matches give a rate of zero, shown as a dash, while the pair of wins and losses still spells
    // out 0-10.
    stats->Setup(*Club("club", {{PlayerStatsEnum::Losses, 10}, {PlayerStatsEnum::GamesPlayed, 10}}),
                 model::StatType::AllTimeStats);
    EXPECT_EQ(Text("winRateLabel"), "-");
    EXPECT_EQ(Text("lossesLabel"), "10");
    EXPECT_EQ(Text("winLossLabel"), "0-10");
}

// The id is the only input, so the same id gives equal figures each time, and another id gives
// others.
TEST_F(PlayerStatsTest, ABotsFiguresComeFromItsIdAndAddUp)
{
    model::PlayerStatsContainer first, again, other;
    UIPlayerStatsData::GenerateBotStats("bot-17", first);
    UIPlayerStatsData::GenerateBotStats("bot-17", again);
    UIPlayerStatsData::GenerateBotStats("bot-18", other);
    EXPECT_EQ(first.stats, again.stats);
    EXPECT_NE(first.stats, other.stats);
    const auto get = [&](PlayerStatsEnum counter) { return first.GetStatValue(counter); };
    EXPECT_EQ(get(PlayerStatsEnum::GamesPlayed),
              get(PlayerStatsEnum::Wins) + get(PlayerStatsEnum::Losses) + get(PlayerStatsEnum::Draws));
    // Its runs, both ways, and its wickets add up over its matches as twenty-over innings do, and a club that wins
    // twice as often as it loses scores more than it concedes.
    const int matches = get(PlayerStatsEnum::GamesPlayed);
    for (const PlayerStatsEnum runs : {PlayerStatsEnum::Runs, PlayerStatsEnum::RunsAgainst})
    {
        // The bounds are per match: a bot with 10 matches must have between 300 and 2700 runs each
        // way.
        EXPECT_GE(get(runs), 30 * matches) << EnumName(runs);
        EXPECT_LE(get(runs), 270 * matches) << EnumName(runs);
    }
    // Asserted because the next check depends on it: more runs scored than conceded is expected of
    // a club that wins at least twice as often as it loses.
    ASSERT_GE(get(PlayerStatsEnum::Wins), 2 * get(PlayerStatsEnum::Losses));
    EXPECT_GT(get(PlayerStatsEnum::Runs), get(PlayerStatsEnum::RunsAgainst));
    // At least four wickets for each win, and no more than the ten that an innings has for each
    // match.
    EXPECT_GE(get(PlayerStatsEnum::Wickets), 4 * get(PlayerStatsEnum::Wins));
    EXPECT_LE(get(PlayerStatsEnum::Wickets), 10 * matches);

    // Shown, a bot has its made-up wins whatever its record holds.
    const auto bot = Club("bot-17", {});
    // The record behind this club is empty, so the wins on the panel can only come from the
    // figures generated for its id.
    bot->isBot = true;
    stats->Setup(*bot, model::StatType::AllTimeStats);
    EXPECT_EQ(Text("winLabel"), std::to_string(get(PlayerStatsEnum::Wins)));
}

TEST_F(PlayerStatsTest, BadgesGoByAgeAndCountersAndTheLayoutsContainersOnly)
{
    model::PlayerStatsContainer counters;
    using Badge = UIPlayerStatsData::Achievement;
    // The age limit includes the day itself: 365 days earn the badge and 364.9 do not.
    EXPECT_FALSE(UIPlayerStatsData::IsEarned(Badge::oneYear, counters, 364.9));
    EXPECT_TRUE(UIPlayerStatsData::IsEarned(Badge::oneYear, counters, 365));
    EXPECT_FALSE(UIPlayerStatsData::IsEarned(Badge::twoYear, counters, 365));
    // A streak of 10 reaches the badge for ten and stays below the one for twenty, with an age of
    // zero playing no part.
    counters.AddStat(PlayerStatsEnum::LongestLosingStreak, 10);
    EXPECT_TRUE(UIPlayerStatsData::IsEarned(Badge::tenGameStreak, counters, 0));
    EXPECT_FALSE(UIPlayerStatsData::IsEarned(Badge::twentyGameStreak, counters, 0));
    // Neither a long age nor the streak earns the badge for likes.
    EXPECT_FALSE(UIPlayerStatsData::IsEarned(Badge::fiveHundredLikes, counters, 5000));

    stats->Setup(*Club("club", {{PlayerStatsEnum::GamesPlayed, 100}}), model::StatType::AllTimeStats);
    const std::vector<Node> badges = stats->node.FindDeep("achievementContainers").Each();
    // Asserted first, since the loop below would pass without checking anything if the layout had
    // no badges.
    ASSERT_EQ(badges.size(), 3u);
    // A club without a profile counts no days.
    for (const Node& badge : badges)
        EXPECT_FALSE(badge.activeSelf());
}

}

// Goes through a rise, a fall and no change. A step of zero is written without a sign and takes
// the positive colour.
TEST_F(PlayerStatsTest, AStatBarShowsItsValueAndTheSignedStepToWhereItWouldGoInTheStepsColour)
{
    const UIStatWidget& bar = Place<UIStatWidget>("StatWidgetBench");
    const presentation::UIColors& colours = presentation::UIColors::instance();
    const struct
    {
        float current01, target01;
        std::string amount, delta;
        bool rises;
    } cases[] = {
        {0.40f, 0.55f, "40", "+15", true}, {0.60f, 0.50f, "60", "-10", false}, {0.30f, 0.30f, "30", "0", true}};
    for (const auto& c : cases)
    {
        // The last argument is the scale of the labels: 0.40 to 0.55 on a scale of 100 gives "40"
        // and "+15", while the fills keep the plain fractions.
        bar.Setup(c.current01, c.target01, 100);
        const auto text = [&](const char* name) { return Label(bar.node.FindDeep(name)).text(); };
        EXPECT_EQ(text("statAmountLabel"), c.amount);
        EXPECT_EQ(text("statDeltaLabel"), c.delta);
        EXPECT_FLOAT_EQ(bar.node.FindDeep("currentFill").GetFloat("fillAmount"), c.current01);
        EXPECT_FLOAT_EQ(bar.node.FindDeep("predictedFill").GetFloat("fillAmount"), c.target01);
        const auto tint = c.rises ? colours.statPositiveColor : colours.statNegativeColor;
        EXPECT_EQ(Image(bar.node.FindDeep("predictedFill")).color(), tint) << c.delta;
        EXPECT_EQ(Image(bar.node.FindDeep("predictedBacking")).color(), tint) << c.delta;
    }
}
