#include "ui/widgets/players/UIPlayerStatsData.h"

#include "client/data/TimeManager.h"
#include "foundation/text/Formatting.h"
#include "foundation/util/Random.h"
#include "foundation/util/TextHash.h"
#include "model/competitions/LeagueUserData.h"
#include "model/design/BotDesignData.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/save/PlayerUserData.h"
#include "model/team/PlayerProfile.h"
#include "presentation/graphics/UIColors.h"
#include "ui/controls/TextHelpInfo.h"

#include <fmt/format.h>

#include <cmath>

namespace ui
{

namespace
{

using Stat = model::PlayerStatsEnum;
using Achievement = UIPlayerStatsData::Achievement;

constexpr double kDaysAYear = 365;

// A bot's innings, as a twenty-over side makes them.
constexpr int kLeastBotRuns = 90;
constexpr int kMostBotRuns = 210;
constexpr int kWidestBotMargin = 60;
constexpr int kWicketsAnInnings = 10;
constexpr int kFewestWicketsInAWin = 4;

/// What earns each badge: a club's age in days, or one of its counters. The streak badges read the longest run of
/// losses, as the counters have always been kept.
struct BadgeRule
{
    Achievement badge;
    std::optional<Stat> counter;
    double threshold;
};

constexpr BadgeRule kBadges[] = {
    {Achievement::oneYear, std::nullopt, kDaysAYear},
    {Achievement::twoYear, std::nullopt, 2 * kDaysAYear},
    {Achievement::threeYear, std::nullopt, 3 * kDaysAYear},
    {Achievement::tenGameStreak, Stat::LongestLosingStreak, 10},
    {Achievement::twentyGameStreak, Stat::LongestLosingStreak, 20},
    {Achievement::thousandGoals, Stat::Runs, 1000},
    {Achievement::hundredGames, Stat::GamesPlayed, 100},
    {Achievement::fiveHundredGames, Stat::GamesPlayed, 500},
    {Achievement::thousandGames, Stat::GamesPlayed, 1000},
    {Achievement::hundredWins, Stat::Wins, 100},
    {Achievement::thousandWins, Stat::Wins, 1000},
    {Achievement::fiveHundredCleanSheets, Stat::CleanSheets, 500},
};

bool IsBot(const model::Team& team)
{
    if (team.isOwnedByPlayer || team.isPlayerTeam)
        return false;
    if (team.isBot)
        return true;
    const auto bots = model::BotDesignData::instance();
    return bots && std::ranges::find(bots->botIds, team.playfabID) != bots->botIds.end();
}

double AgeInDays(const model::Team& team)
{
    if (!team.playfabProfile || !team.playfabProfile->Created)
        return 0;
    const TimeSpan age = client::TimeManager::UTCNow() - *team.playfabProfile->Created;
    return std::chrono::duration<double, std::ratio<86400>>(age).count();
}

/// The start of the week that the game's weekly figures count, as the title data's weekly refresh ends it: whole weeks
/// on from there when that refresh has come since it was read.
std::optional<DateTime> StartOfThisWeek(DateTime now)
{
    const auto times = model::TimeGlobalData::instance();
    if (!times || times->weeklyRefreshTimeUTC <= 0)
        return std::nullopt;
    const DateTime start = FromTicks(times->weeklyRefreshTimeUTC) - std::chrono::weeks(1);
    return start + std::chrono::floor<std::chrono::weeks>(now - start);
}

// Both figures of a pair are grouped as every other figure of the profile is, so that a club's runs read the same in
// its runs and in its runs for and against.
std::string Pair(int first, int second)
{
    return fmt::format("{0}-{1}", GameUtility::LabelText::IntValue(first), GameUtility::LabelText::IntValue(second));
}

}

void UIPlayerStatsData::SetStatText(const scene::Label& text, float value, std::string_view format)
{
    if (value == 0)
        return text.SetText("-");
    if (format == "P0")
        return text.SetText(GameUtility::LabelText::IntValueWithPercentage(
            static_cast<int>(std::nearbyint(static_cast<double>(value) * 100))));
    text.SetText(GameUtility::LabelText::IntValue(static_cast<int>(value)));
}

void UIPlayerStatsData::GenerateBotStats(std::string_view botID, model::PlayerStatsContainer& stats)
{
    Random random(TextHash(botID));
    const auto draw = [&](int min, int max) { return RandomUtility::GetRandomRange(min, max, random); };
    const int wins = draw(40, 200);
    const int losses = draw(10, 50);
    const int draws = draw(10, 50);
    stats.AddStat(Stat::Wins, wins);
    stats.AddStat(Stat::Draws, draws);
    stats.AddStat(Stat::Losses, losses);
    stats.AddStat(Stat::LongestWinningStreak, draw(5, 10));
    stats.AddStat(Stat::LongestLosingStreak, draw(5, 20));
    stats.AddStat(Stat::GamesPlayed, wins + losses + draws);

    // The runs and wickets add up over its matches, each a twenty-over innings a side: a won match is won by a margin,
    // a lost one lost by one, and a draw is a tie.
    int runs = 0;
    int against = 0;
    int wickets = 0;
    for (int match = 0; match < wins + losses + draws; ++match)
    {
        const bool isWin = match < wins;
        const bool isLoss = !isWin && match < wins + losses;
        const int scored = draw(kLeastBotRuns, kMostBotRuns);
        const int margin = draw(1, kWidestBotMargin);
        runs += scored;
        against += isWin ? scored - margin : isLoss ? scored + margin : scored;
        wickets += isWin ? draw(kFewestWicketsInAWin, kWicketsAnInnings) : draw(0, kWicketsAnInnings - 1);
    }
    stats.AddStat(Stat::Runs, runs);
    stats.AddStat(Stat::RunsAgainst, against);
    stats.AddStat(Stat::Wickets, wickets);
}

bool UIPlayerStatsData::IsEarned(Achievement badge, const model::PlayerStatsContainer& stats, double ageInDays)
{
    for (const BadgeRule& rule : kBadges)
        if (rule.badge == badge)
            return rule.counter ? stats.GetStatValue(*rule.counter) >= rule.threshold : ageInDays >= rule.threshold;
    return false;
}

void UIPlayerStatsData::Setup(model::Team& inTeam, StatType inType)
{
    model::PlayerStatsContainer empty;
    const model::PlayerUserData* record = inTeam.playerUserData().get();
    const model::PlayerStatsContainer* held = record ? record->GetStats(inType) : nullptr;
    // A bot's figures replace those of its own container, in memory only.
    model::PlayerStatsContainer& stats = held ? const_cast<model::PlayerStatsContainer&>(*held) : empty;
    if (IsBot(inTeam))
    {
        GenerateBotStats(inTeam.playfabID, stats);
        // Its quick-match wins are the week's that the quick-match board ranks it by. No record counts the quick
        // matches it has played, so its profile shows none.
        const DateTime now = client::TimeManager::UTCNow();
        if (const std::optional<DateTime> week = StartOfThisWeek(now))
            stats.AddStat(Stat::QuickMatchWins, model::BotQuickMatchWinsOfWeek(inTeam.playfabID, *week, now));
    }

    const std::pair<const scene::Label&, Stat> counters[] = {
        {winLabel, Stat::Wins},
        {drawLabel, Stat::Draws},
        {lossesLabel, Stat::Losses},
        {goalsScoredLabel, Stat::Runs},
        {goalsSufferedLabel, Stat::Wickets},
        {averageAttendanceLabel, Stat::AverageAttendance},
        {longestWinStreakLabel, Stat::LongestWinningStreak},
        {longestUnbeattenStreakLabel, Stat::LongestLosingStreak},
        {matchCountLabel, Stat::GamesPlayed},
    };
    for (const auto& [label, counter] : counters)
        SetStatText(label, static_cast<float>(stats.GetStatValue(counter)), "");

    const float wins = static_cast<float>(stats.GetStatValue(Stat::Wins));
    const float draws = static_cast<float>(stats.GetStatValue(Stat::Draws));
    const float losses = static_cast<float>(stats.GetStatValue(Stat::Losses));
    const float total = wins + draws + losses;
    // A club without a result shows empty bars, not shares of nothing.
    const auto share = [total](float part) { return total > 0 ? part / total : 0.0f; };
    winsFill.SetFillAmount(share(wins));
    drawsFill.SetFillAmount(share(draws));
    lossesFill.SetFillAmount(share(losses));
    // Without a match played there is no rate to show.
    SetStatText(winRateLabel, total > 0 ? wins / total : 0.0f, "P0");

    ShowAchievements(stats, AgeInDays(inTeam));
    SetForUIPlayerProfileDialogBox(inTeam, stats);
}

void UIPlayerStatsData::ShowAchievements(const model::PlayerStatsContainer& stats, double ageInDays)
{
    const std::vector<scene::Node> badges = achievementContainers.Each();
    const size_t shown = std::min(badges.size(), static_cast<size_t>(ToIndex(Achievement::Count)));
    for (size_t index = 0; index < shown; ++index)
    {
        badges[index].SetActive(IsEarned(static_cast<Achievement>(index), stats, ageInDays));
        const scene::Node around = badges[index].parent() ? badges[index].parent() : badges[index];
        const std::vector<TextHelpInfo*> panels = around.GetBehavioursInChildren<TextHelpInfo>();
        if (!panels.empty())
            panels.front()->OnEnter();
    }
}

void UIPlayerStatsData::SetForUIPlayerProfileDialogBox(const model::Team& team,
                                                       const model::PlayerStatsContainer& inStats)
{
    const model::LeagueUserData* league = team.leagueUserData().get();
    championshipLabel.SetText(GameUtility::LabelText::IntValue(league ? league->championshipWins : 0));
    openLabel.SetText(GameUtility::LabelText::IntValue(league ? league->openWins : 0));
    matchPlayedLabel.SetText(GameUtility::LabelText::IntValue(inStats.GetStatValue(Stat::GamesPlayed)));
    winLossLabel.SetText(Pair(inStats.GetStatValue(Stat::Wins), inStats.GetStatValue(Stat::Losses)));
    const std::string runs = Pair(inStats.GetStatValue(Stat::Runs), inStats.GetStatValue(Stat::RunsAgainst));
    runForAgainstLabel.SetText(runs);
    quickmatchRunForAgainstLabel.SetText(runs);
    quickmatchPlayedLabel.SetText(IsBot(team)
                                      ? std::string("-")
                                      : GameUtility::LabelText::IntValue(inStats.GetStatValue(Stat::QuickMatchPlayed)));
    quickmatchWinLossLabel.SetText(GameUtility::LabelText::IntValue(inStats.GetStatValue(Stat::QuickMatchWins)));
    runRateLabel.SetText(fmt::format("{0}", 0));
}

void UIStatWidget::Setup(float current01, float target01, float multiplier) const
{
    statAmountLabel.SetText(std::to_string(static_cast<int>(std::nearbyint(current01 * multiplier))));
    statDeltaLabel.SetText(GameUtility::GetIntStringWithSign((target01 - current01) * multiplier));
    currentFill.SetFillAmount(current01);
    predictedFill.SetFillAmount(target01);
    const presentation::UIColors& colours = presentation::UIColors::instance();
    const auto tint = current01 <= target01 ? colours.statPositiveColor : colours.statNegativeColor;
    predictedFill.SetColor(tint);
    predictedBacking.SetColor(tint);
}

}
