/*
 * Works out a squad's figures: ratings, focus, fitness, traits, career rankings and an automatic
 * eleven. The means share a few helpers: Specialists narrows the cards to a trade, Mean divides by
 * how many are left, and ToOneDecimal rounds for display. The member functions mostly read the
 * starters, but the trait count and the squad stats take every card, and the static ones work on
 * the list they are given. Nothing is cached, so a change to a card shows at the next call.
 */
#include "model/team/Team.h"

#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "model/design/DesignDataRows.h"
#include "model/team/TrainingEffect.h"

#include <set>

namespace model
{
namespace
{

// Five for each of eleven starters, which makes 55.
constexpr float kMaxTeamFocus = kMaxFocus * Team::startingElevenCount;

float ToOneDecimal(float value)
{
    // In the default rounding mode a tie goes to the even digit: 72.25 becomes 722.5, then 722,
    // and ends as 72.2, while 72.75 ends as 72.8.
    return static_cast<float>(std::nearbyint(double{value} * 10) / 10);
}

float Mean(float sum, const CricketerList& players)
{
    // An empty list would otherwise divide by zero and put a NaN on show.
    return players.empty() ? 0 : sum / static_cast<float>(players.size());
}

float MeanOf(const CricketerList& players, auto value)
{
    return Mean(static_cast<float>(Sum(players, value)), players);
}

/// Those whose trade the category is.
CricketerList Specialists(StatCategory category, const CricketerList& players)
{
    // The groups overlap: an all-rounder counts both as a batter and as a bowler, so the sizes of
    // the groups do not add up to the size of the list.
    return Where(players, [category](const CricketerPtr& player) {
        const Position position = player->data().position;
        switch (category)
        {
        case StatCategory::Batting:
            return position == Position::Batter || position == Position::AllRounder;
        case StatCategory::Bowling:
            return position == Position::Bowler || position == Position::AllRounder;
        case StatCategory::WicketKeeping:
            return position == Position::WicketKeeper;
        // Fielding ends up here and takes everyone except the wicket-keepers.
        default:
            return position != Position::WicketKeeper;
        }
    });
}

float AverageSkill(PlayerOrder order, const CricketerList& players)
{
    const StatCategory trade = order == PlayerOrder::Batting   ? StatCategory::Batting
                               : order == PlayerOrder::Bowling ? StatCategory::Bowling
                                                               : StatCategory::Fielding;
    return ToOneDecimal(MeanOf(Specialists(trade, players),
                               [order](const CricketerPtr& player) { return player->GetStatForUI(order); }));
}

// Puts the best first. Economies of 6, 0 and 4.5 come out as 4.5, 6 and 0, because the pair
// compares whether there is a value before it compares the negated rate.
void OrderRankings(std::vector<Team::PlayerRanking>& rankings, HistoryStat stat)
{
    // A low economy is the better one, but 0 only means that he has not bowled.
    if (stat == HistoryStat::BowlingEconomy)
        rankings = OrderByDescending(
            rankings, [](const Team::PlayerRanking& ranking) { return std::pair(ranking.value != 0, -ranking.value); });
    else
        rankings = OrderByDescending(rankings, &Team::PlayerRanking::value);
}

}

CricketerList Team::GetKeyPlayers(int count) const
{
    return Take(OrderByDescending(startingEleven(), &Cricketer::GetOverall01), std::max(count, 1));
}

CricketerList Team::GetWeakestPlayers(int count) const
{
    // Negating the rating lets the same descending sort put the weakest first.
    const auto weakness = [](const CricketerPtr& player) { return -player->GetOverall01(); };
    return Take(OrderByDescending(startingEleven(), weakness), std::max(count, 1));
}

CricketerPtr Team::GetLowestFitnessCricketer() const
{
    // The minimum of an empty range is undefined, hence the test. Among equally tired starters the
    // first is returned.
    return startingEleven().empty() ? nullptr : std::ranges::min(startingEleven(), {}, &Cricketer::fitnessNum);
}

Team::PlayerRanking Team::GetPlayerRankingForStat(HistoryStat stat, const std::string& uid) const
{
    const auto& history = cricketerHistoryUserData();
    return {uid, history ? history->GetCricketerHistoryStat(uid, stat) : 0};
}

std::vector<Team::PlayerRanking> Team::GetBestPlayersByStat(HistoryStat stat, int count) const
{
    std::vector<PlayerRanking> rankings;
    if (const auto& history = cricketerHistoryUserData())
        for (const auto& [uid, career] : history->statData)
            rankings.push_back({uid, career.GetStat(stat)});

    // Key players fill the places that the careers leave open, each with a value of 0.
    // GetKeyPlayers gives at least one card even for a count of 0, so the size has to be tested
    // here too, and a player who already has a career is passed over to keep him from being listed
    // twice.
    for (const CricketerPtr& player : GetKeyPlayers(count))
        if (std::ssize(rankings) < count && std::ranges::count(rankings, player->uid, &PlayerRanking::uid) == 0)
            rankings.push_back({player->uid, 0});

    // The history is not in order of merit, so cutting the list before sorting could drop the best
    // careers.
    OrderRankings(rankings, stat);
    return Take(rankings, std::max(count, 0));
}

float Team::GetOverall() const
{
    return ToOneDecimal(MeanOf(startingEleven(), &Cricketer::GetOverallForUI));
}

float Team::GetOverall01() const
{
    return MeanOf(startingEleven(), &Cricketer::GetOverall01);
}

float Team::GetAverageOVR(PlayerOrder order) const
{
    return AverageSkill(order, startingEleven());
}

int Team::GetOverall(StatCategory category, const CricketerList& players)
{
    const CricketerList specialists = Specialists(category, players);
    const float sum = Sum(specialists, [category](const CricketerPtr& player) { return player->GetStat01(category); });
    // The mean is scaled and rounded once at the end, so roundings of single cards cannot add up.
    return FloatMath::RoundToInt(Mean(sum * CricketPlayerStats::GetStatScale(), specialists));
}

int Team::GetAverageOVR(Position position, const CricketerList& players)
{
    return FloatMath::RoundToInt(MeanOf(WithPosition(players, position), &Cricketer::GetOverallForUI));
}

int Team::GetFocus() const
{
    return Sum(startingEleven(), &Cricketer::focus);
}

float Team::GetFocusNormalised() const
{
    // A total of 33 gives 33 * 5 / 55 = 3. The divisor stays at 55 for a short eleven too: five
    // starters at full focus make 25, which shows as 2.3.
    return ToOneDecimal(static_cast<float>(GetFocus()) * kMaxFocus / kMaxTeamFocus);
}

float Team::GetStartersAvgFitness() const
{
    return MeanOf(startingEleven(), &Cricketer::fitnessNum);
}

int Team::GetUniqueTraitsInTeam() const
{
    // A set, so three cards with the same trait count once.
    std::set<Trait> traits;
    for (const CricketerPtr& player : players())
        if (player->hasTrait())
            traits.insert(player->trait()->type);
    return static_cast<int>(traits.size());
}

CricketPlayerStats Team::GetSquadStats(bool getSum) const
{
    CricketPlayerStats total;
    for (const CricketerPtr& player : players())
        total += player->stats();
    // The sums are divided in place by the size of the whole squad. With no cards they stay as
    // they were.
    if (!getSum)
        for (float& stat : total.stats)
            stat = Mean(stat, players());
    return total;
}

Team::Selection Team::AutoSelectFormation(const FormationData& formation, const CricketerList& cricketers)
{
    // Sorting before the split by position means that the loop below meets the best card of each
    // position first.
    const CricketerList ranked = BestFirst(AvailableOf(cricketers));
    Selection selection;
    for (const Position position : {Position::Batter, Position::Bowler, Position::AllRounder, Position::WicketKeeper})
    {
        // Starts empty for each position, and its size is the number of places filled so far. A
        // second card with the same `databaseId` fails the insert and takes no place, so the
        // better card is the one kept. Too few cards give a shorter selection.
        std::set<int> picked;
        for (const CricketerPtr& card : WithPosition(ranked, position))
            if (std::ssize(picked) < formation.PlacesFor(position) && picked.insert(card->databaseId).second)
                selection.players.push_back(card);
    }

    // The means divide by the cards actually picked, so unfilled places do not pull them down.
    selection.averageOVR = MeanOf(selection.players, &Cricketer::GetOverallForUI);
    selection.battingOVR = AverageSkill(PlayerOrder::Batting, selection.players);
    selection.bowlingOVR = AverageSkill(PlayerOrder::Bowling, selection.players);
    return selection;
}

}
