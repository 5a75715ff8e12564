/*
 * Works out leaderboards on request from the stored careers and the bots. Standings looks up the
 * named board, gives every existing career and every bot a value through that board's two
 * functions, and sorts the rows in descending order. PageOf then cuts out the rows asked for and
 * adds positions and profiles to those alone. The reading career is passed along throughout,
 * because it supplies the world, the clock and the viewer for whom profiles are filtered.
 */
#include "backend/Calendar.h"
#include "backend/bots/Bots.h"
#include "backend/career/Account.h"
#include "backend/functions/Family.h"
#include "backend/functions/account/Accounts.h"
#include "backend/store/Store.h"
#include "model/save/SaveData.h"
#include "model/team/Team.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

constexpr int kMostRowsPerRead = 100;

/// The screens divide the board's value by this.
int RatingScore(float overall)
{
    // An overall of 71.25 becomes 712500. Rounding to the nearest whole number keeps a product
    // that lands just below one from losing a point.
    constexpr float kScale = 10'000;
    return static_cast<int>(std::lround(overall * kScale));
}

int RatingOfPlayer(Career& career)
{
    // The reserves do not count, and building them all would be most of the work.
    const auto save = std::make_shared<SaveData>();
    // The squad is copied into a save of its own, so the trimming below leaves the career's record
    // as it is.
    SquadUserData& squad = *(save->squadUserData = std::make_shared<SquadUserData>(career.Read<SquadUserData>()));
    for (CricketerUserData& entry : squad.players)
        std::erase_if(entry.uids, [&](const std::string& uid) { return !ContainsElement(squad.starters, uid); });
    return RatingScore(Team(career.id(), save).GetOverall());
}

int QuickMatchWinsOfPlayer(Career& career)
{
    // The counters of a player who has stayed away are still those of an earlier week.
    const bool isThisWeek = career.Read<CareerDays>().today >= StartOfWeek(career.now());
    return isThisWeek ? career.stats().Get(PlayerStatsEnum::QuickMatchWins, StatType::WeeklyStats) : 0;
}

/// A board is worked out from the records whenever it is read, so it is never behind them.
struct Board
{
    std::string_view name;
    int (*ofPlayer)(Career&);
    // Takes the time because a bot's weekly wins depend on it; the other boards ignore it.
    int (*ofBot)(const Bot&, DateTime now);
};

constexpr Board kBoards[] = {
    {"OVR", RatingOfPlayer, [](const Bot& bot, DateTime) { return RatingScore(bot.sideRating); }},
    {"XP", [](Career& career) { return career.Read<CareerXPUserData>().totalXP; },
     [](const Bot& bot, DateTime) { return bot.TotalXP(); }},
    {"CHAMPIONSHIP_WINS", [](Career& career) { return career.Read<LeagueUserData>().championshipWins; },
     [](const Bot& bot, DateTime) { return bot.ChampionshipWins(); }},
    {"QUICKMATCH_WINS", QuickMatchWinsOfPlayer,
     [](const Bot& bot, DateTime now) { return bot.QuickMatchWinsThisWeek(now); }},
};

using Rows = std::vector<PlayerLeaderboardEntry>;

/// Every club, best first. Among equals the reader comes first.
Rows Standings(Career& reader, std::string_view boardName)
{
    const Board* board = Find(kBoards, [&](const Board& candidate) { return candidate.name == boardName; });
    Require(board != nullptr, "There is no such leaderboard");

    Rows rows;
    const auto addPlayer = [&](Career& career) {
        // An account can be without a career, between its first login and the set-up of its club,
        // and then gets no row, even if it is the reader's.
        if (career.exists())
            rows.push_back({career.id(), career.Read<Account>().displayName, board->ofPlayer(career)});
    };
    // The reader's place among equals rests on being added before the rest and on the sort keeping
    // the order of equal rows.
    addPlayer(reader);
    for (const std::string& id : reader.world().store.Accounts())
        if (Career other(reader.world(), id); id != reader.id())
            addPlayer(other);
    for (const Bot& bot : Bots::All())
        rows.push_back({bot.id, bot.clubName, board->ofBot(bot, reader.now())});
    return OrderByDescending(rows, &PlayerLeaderboardEntry::StatValue);
}

GetLeaderboardResult PageOf(Career& reader, const Rows& standings, int first, int count,
                            const ProfileConstraints& wanted)
{
    Require(first >= 0 && count > 0 && count <= kMostRowsPerRead, "There are no such rows");
    GetLeaderboardResult page;
    // Comparing the difference with the count avoids the sum of first and count, which could
    // overflow for a very large first. A start past the last row gives an empty page.
    for (int position = first; position < std::ssize(standings) && position - first < count; ++position)
    {
        PlayerLeaderboardEntry& row = page.Leaderboard.emplace_back(standings[position]);
        // Positions count from zero, so the best club has position 0.
        row.Position = position;
        row.Profile = ProfileOf(reader, row.PlayFabId, wanted);
    }
    return page;
}

GetLeaderboardResult GetLeaderboard(Career& career, const GetLeaderboardRequest& request)
{
    return PageOf(career, Standings(career, request.StatisticName), request.StartPosition, request.MaxResultsCount,
                  request.Constraints);
}

GetLeaderboardResult GetLeaderboardAroundPlayer(Career& career, const GetLeaderboardAroundPlayerRequest& request)
{
    const Rows standings = Standings(career, request.StatisticName);
    const std::string& id = request.PlayFabId.empty() ? career.id() : request.PlayFabId;
    const auto row = std::ranges::find(standings, id, &PlayerLeaderboardEntry::PlayFabId);
    // An id without a row, such as that of an account with no career, gives an empty answer and no
    // error.
    if (row == standings.end())
        return {};

    // Puts the player in the middle where possible: at position 7 with 5 rows wanted, the page
    // starts at 7 - 2 = 5 and ends at 9. At position 1 the start would be -1, so it becomes 0.
    // Near the bottom the page is just shorter.
    const int first = std::max(static_cast<int>(row - standings.begin()) - request.MaxResultsCount / 2, 0);
    return PageOf(career, standings, first, request.MaxResultsCount, request.Constraints);
}

}

void RegisterLeaderboards(Handlers& handlers)
{
    handlers.Add<ClientCall::GetLeaderboard>(GetLeaderboard, Needs::Login);
    handlers.Add<ClientCall::GetLeaderboardAroundPlayer>(GetLeaderboardAroundPlayer, Needs::Login);
    // No copy of a board is kept, so there is none to bring up to date.
    handlers.Add<AzureFunction::UpdateLeaderboards>([](Career&) { return Nothing(); }, Needs::Login);
}

}
