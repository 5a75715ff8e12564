/*
 * Checks a stored career and gathers a line of text for what it finds broken. The folder form
 * opens the store read-only and passes it to the store form, which stops at once when the
 * integrity check fails and otherwise goes through the accounts, with the backend's own rules
 * last. An AccountCheck takes over one account's entries and adds to the list of problems that its
 * caller owns, so that list must outlive it. A record that is absent or cannot be parsed ends the
 * checks that need it, not the others.
 */
#include "career/Verify.h"

#include "backend/career/Career.h"
#include "backend/career/Soundness.h"
#include "backend/store/Store.h"
#include "backend/store/StoreError.h"
#include "foundation/json/Serialise.h"
#include "model/competitions/LeagueStandings.h"
#include "model/competitions/LeagueTeamData.h"
#include "model/competitions/LeagueUserData.h"
#include "model/design/DesignData.h"
#include "model/save/AuctionUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/CricketerUserData.h"
#include "model/team/SquadUserData.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace career
{

using namespace model;

namespace
{

using Entries = std::map<std::string, std::string>;

/// One account's check, which collects what it finds.
class AccountCheck
{
public:
    AccountCheck(std::string accountID, Entries entries, std::vector<std::string>& problems)
        : mID(std::move(accountID)), mEntries(std::move(entries)), mProblems(problems)
    {}

    // Runs once per object: mFixtureIDs keeps the ids it has seen, so a second run would report
    // the same fixtures as repeated.
    void Run()
    {
        CheckCards();
        if (const auto league = Read<LeagueUserData>())
            CheckSeason(*league);
    }

private:
    template <class... Args>
    void Broken(fmt::format_string<Args...> format, Args&&... args)
    {
        mProblems.push_back(mID + ": " + fmt::format(format, std::forward<Args>(args)...));
    }

    // An absent record and an unreadable one both give nullopt, but only the unreadable one is a
    // finding. Each call parses the text anew, so keep the result rather than read twice.
    template <class T>
    std::optional<T> Read(std::string_view name = T::kRecordName)
    {
        const auto entry = mEntries.find(std::string(name));
        if (entry == mEntries.end())
            return std::nullopt;
        try
        {
            return Deserialise<T>(entry->second);
        }
        catch (const std::exception& error)
        {
            Broken("{} cannot be read: {}", name, error.what());
            return std::nullopt;
        }
    }

    /// That each card stands once in the squad and the collections is the backend's own rule.
    void CheckCards()
    {
        const auto squad = Read<SquadUserData>();
        if (!squad)
            return;

        // Maps every copy's uid to its entry in the squad, which must stay unchanged while these
        // pointers are in use. For a uid held by two entries, emplace keeps the first.
        std::map<std::string, const CricketerUserData*> cards;
        for (const CricketerUserData& entry : squad->players)
        {
            for (const std::string& uid : entry.uids)
                cards.emplace(uid, &entry);
            for (const std::string& uid : entry.unsellableUids)
                if (!entry.Holds(uid))
                    Broken("card {} is unsellable without being held", uid);
        }

        CheckSide(*squad, cards);

        if (const auto training = Read<TrainingUserData>())
            for (const TrainingJob& job : training->trainingJobs)
                if (!job.playerID.empty() && !cards.contains(job.playerID))
                    Broken("card {} is in training but not in the squad", job.playerID);
        if (const auto auctions = Read<AuctionUserData>())
            for (const AuctionUserDataItem& listing : auctions->listingPlayers)
            {
                if (!cards.contains(listing.uid))
                    Broken("card {} is listed but not in the squad", listing.uid);
                if (std::ranges::count(squad->starters, listing.uid) > 0)
                    Broken("card {} is listed and starts", listing.uid);
            }
    }

    // Carries on after a finding, so one cause can give several lines: a side of ten is reported
    // for its count and again for its batting order.
    void CheckSide(const SquadUserData& squad, const std::map<std::string, const CricketerUserData*>& cards)
    {
        // Being a set it drops repeats: eleven starters with one named twice give 11 and 10, which
        // is reported.
        const std::set<std::string> eleven(squad.starters.begin(), squad.starters.end());
        if (squad.starters.size() != 11 || eleven.size() != 11)
            Broken("the side has {} starters, {} of them different", squad.starters.size(), eleven.size());

        std::map<Position, int> positions;
        for (const std::string& uid : squad.starters)
        {
            const auto card = cards.find(uid);
            if (card == cards.end())
                Broken("starter {} is not in the squad", uid);
            else
                ++positions[card->second->position];
        }
        const auto& formations = DesignData::instance()->formations;
        // The formation is an index into the design's list, so both ends are tested before it is
        // used.
        if (squad.formationID < 0 || squad.formationID >= std::ssize(formations))
            Broken("the side's formation {} does not exist", squad.formationID);
        else
            for (const Position position :
                 {Position::WicketKeeper, Position::Batter, Position::Bowler, Position::AllRounder})
                if (const int places = formations[squad.formationID].PlacesFor(position); positions[position] != places)
                    Broken("the side has {} of {}, and its formation {}", positions[position], EnumName(position),
                           places);

        if (!eleven.contains(squad.captainID))
            Broken("the captain {} does not start", squad.captainID);
        // The order may list the eleven in any sequence. The length is tested too, because twelve
        // entries with one repeated would still make the right set.
        const std::set<std::string> batting(squad.battingOrder.begin(), squad.battingOrder.end());
        if (squad.battingOrder.size() != 11 || batting != eleven)
            Broken("the batting order is not the eleven");
        // Bowlers may repeat or be left out, but not come from outside the eleven; the first who
        // does ends the loop, so this gives one line at most.
        for (const std::string& bowler : squad.bowlingOrder)
            if (!eleven.contains(bowler))
            {
                Broken("bowler {} does not start", bowler);
                break;
            }
    }

    // Serves the league and the play-offs alike, and as mFixtureIDs spans both, an id used once in
    // each is reported.
    void CheckResults(const CompetitionFormatData& stage, std::string_view name)
    {
        for (const MatchData& fixture : stage.matchData)
        {
            if (!mFixtureIDs.insert(fixture.id).second)
                Broken("fixture id {} is used twice", fixture.id);
            // A fixture whose sides are both still empty would also compare equal, so that case is
            // left out first.
            if (!fixture.x.empty() && fixture.x == fixture.y)
                Broken("{} fixture {} has {} against itself", name, fixture.id, fixture.x);
            if (!fixture.h)
                continue;
            const MatchHistory& result = *fixture.h;
            if (fixture.x.empty() || fixture.y.empty())
                Broken("{} fixture {} has a result without its sides", name, fixture.id);
            // Both ends are allowed: 10 wickets or 20 in xO pass, 11 or 21 do not. One line covers
            // the six figures and quotes the whole result.
            if (result.x < 0 || result.y < 0 || result.xWT < 0 || result.xWT > 10 || result.yWT < 0 ||
                result.yWT > 10 || result.xO < 0 || result.xO > 20 || result.yO < 0 || result.yO > 20)
                Broken("{} fixture {} has impossible figures: {}", name, fixture.id, Serialise(result));
        }
    }

    void CheckSeason(LeagueUserData league)
    {
        if (!league.careerLeagueData)
            return;
        league.OnParse();
        const CareerLeagueData& season = *league.careerLeagueData;
        if (season.leagueData)
            CheckLeague(*season.leagueData);
        // Without league data the list of teams is empty, which CheckPlayoffs takes to mean that
        // membership cannot be judged.
        if (season.playoffData)
            CheckPlayoffs(*season.playoffData,
                          season.leagueData ? season.leagueData->GetTeamIDs() : std::vector<std::string>{});
    }

    void CheckLeague(const LeagueData& league)
    {
        CheckResults(league, "league");
        const std::vector<std::string> teams = league.GetTeamIDs();
        const std::set<std::string> members(teams.begin(), teams.end());
        std::map<std::pair<int, std::string>, int> perRound;
        std::map<std::pair<std::string, std::string>, int> meetings;
        for (const MatchData& fixture : league.matchData)
        {
            for (const std::string& side : {fixture.x, fixture.y})
            {
                if (!members.contains(side))
                    Broken("league fixture {} names {}, who is not in the league", fixture.id, side);
                // Compared with exactly 2, so a side with three fixtures in a round is reported
                // once, not twice.
                if (++perRound[{fixture.r, side}] == 2)
                    Broken("{} plays twice in round {}", side, fixture.r);
            }
            // minmax puts the pair in one order, so A against B and B against A share a count. Two
            // meetings pass, the third is reported and a fourth adds nothing.
            if (++meetings[std::minmax(fixture.x, fixture.y)] == 3)
                Broken("{} and {} meet more than twice", fixture.x, fixture.y);
        }

        // The table is tallied from the fixtures: each line must count each of its played fixtures once.
        int wins = 0, losses = 0;
        for (const std::string& team : teams)
        {
            const LeagueStandingsEntry line = TallyResults(team, league.matchData, league.GetMaxRoundNumber());
            const auto played = std::ranges::count_if(league.matchData, [&](const MatchData& fixture) {
                return fixture.h && (fixture.x == team || fixture.y == team);
            });
            // Two tests in one: the tally must agree with a separate count, and must split fully,
            // so 5 played with 3 wins, 1 loss and no draw is reported.
            if (line.matchesPlayed != played || line.wins + line.losses + line.draws != line.matchesPlayed)
                Broken("the table has {} played by {}, and the fixtures {}", line.matchesPlayed, team, played);
            wins += line.wins;
            losses += line.losses;
        }
        // A decided match gives one side a win and the other a loss, and a draw neither, so the
        // sums must agree over the whole table.
        if (wins != losses)
            Broken("the table has {} wins and {} losses", wins, losses);

        if (const auto clubs = Read<LeagueTeamData>())
            for (const std::string& team : teams)
                if (team != mID && !clubs->FindTeam(team))
                    Broken("{} plays in the league but has no club record", team);
    }

    void CheckPlayoffs(const KnockoutData& bracket, const std::vector<std::string>& leagueTeams)
    {
        CheckResults(bracket, "play-off");
        const std::set<std::string> members(leagueTeams.begin(), leagueTeams.end());
        for (size_t slot = 0; slot < bracket.matchData.size(); ++slot)
        {
            const MatchData& fixture = bracket.matchData[slot];
            for (const std::string& side : {fixture.x, fixture.y})
                if (!side.empty() && !members.empty() && !members.contains(side))
                    Broken("play-off fixture {} names {}, who was not in the league", fixture.id, side);
            // Level figures name no winner to follow, and roundData is read with the same slot, so
            // a slot beyond its end is passed over.
            if (!fixture.h || fixture.h->x == fixture.h->y || slot >= bracket.roundData.size())
                continue;
            const PlayoffRoundData& place = bracket.roundData[slot];
            const bool homeWon = fixture.h->x > fixture.h->y;
            const std::string& winner = homeWon ? fixture.x : fixture.y;
            const std::string& loser = homeWon ? fixture.y : fixture.x;
            for (const auto& [index, team] : {std::pair{place.winnerIndex, winner}, {place.loserIndex, loser}})
            {
                // A final leads nowhere, nor does an index outside the bracket, such as a negative
                // one.
                if (place.isFinal || index < 0 || index >= std::ssize(bracket.matchData))
                    continue;
                const MatchData& next = bracket.matchData[index];
                // A next fixture is judged once both its sides are filled: with one place still
                // empty, the team may yet be put there.
                if (!next.x.empty() && !next.y.empty() && next.x != team && next.y != team)
                    Broken("{} went on from play-off fixture {}, but fixture {} has {} and {}", team, fixture.id,
                           next.id, next.x, next.y);
            }
        }
    }

    std::string mID;
    Entries mEntries;
    std::vector<std::string>& mProblems;
    std::set<int64_t> mFixtureIDs;
};

}

// A record that is not stored leaves its part of the snapshot at the default. Unlike AccountCheck,
// this lets a parsing error go on to the caller.
WalletSnapshot ReadWallet(backend::Store& store, const std::string& accountID)
{
    WalletSnapshot snapshot;
    if (const auto balances = store.ReadEntry(accountID, backend::Balances::kRecordName))
        snapshot.balances = Deserialise<backend::Balances>(*balances);
    if (const auto books = store.ReadEntry(accountID, FinancesUserData::kRecordName))
        snapshot.books = Deserialise<FinancesUserData>(*books).transactions;
    return snapshot;
}

std::vector<std::string> Verify(backend::Store& store)
{
    std::vector<std::string> problems;
    try
    {
        store.CheckIntegrity();
    }
    catch (const std::exception& error)
    {
        // Nothing read from a damaged file would mean much, so this line is the whole answer.
        return {fmt::format("the career file is damaged: {}", error.what())};
    }
    for (const std::string& account : store.Accounts())
    {
        for (const std::string& lost : backend::Career::LostRecords(store, account))
            problems.push_back(fmt::format("{}: the career has lost {}", account, lost));
        try
        {
            // A StoreError here does not stop the account: AccountCheck still runs, and may report
            // the same record in its own words.
            backend::Career::CheckReadable(store, account);
        }
        catch (const backend::StoreError& error)
        {
            problems.push_back(fmt::format("{}: {}", account, error.what()));
        }
        AccountCheck(account, store.ReadEntries(account), problems).Run();
    }
    std::ranges::move(backend::BrokenRules(store), std::back_inserter(problems));
    return problems;
}

std::vector<std::string> Verify(const std::filesystem::path& dataFolder)
{
    const Folder folder(dataFolder);
    // Tested before opening, so a folder without a career gets a plain answer. Below, StoreError
    // alone becomes a line; other exceptions pass to the caller.
    if (!folder.Exists(backend::Store::kFileName))
        return {fmt::format("there is no career in {}", dataFolder.string())};
    try
    {
        backend::Store store(folder.PathOf(backend::Store::kFileName), backend::Store::ReadOnly{});
        return Verify(store);
    }
    catch (const backend::StoreError& error)
    {
        return {fmt::format("the career file cannot be used: {}", error.what())};
    }
}

}
