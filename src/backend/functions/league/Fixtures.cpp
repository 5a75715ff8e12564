#include "backend/functions/league/Fixtures.h"

#include "backend/career/Career.h"
#include "foundation/util/TextHash.h"
#include "model/design/DesignData.h"

namespace backend
{

using namespace model;

namespace
{

struct PlayoffSlot
{
    int round;
    PlayoffProgress winnerTo;
    PlayoffProgress loserTo;
};

constexpr PlayoffProgress kOut{-1};

/// In the order of `PlayoffProgress`.
constexpr PlayoffSlot kPlayoffSlots[] = {
    {0, PlayoffProgress::Final, PlayoffProgress::Qualifier2},
    {0, PlayoffProgress::Qualifier2, kOut},
    {1, PlayoffProgress::Final, kOut},
    {2, kOut, kOut},
};

int64_t StartOfRound(DateTime firstRound, int round)
{
    return ToTicks(firstRound + std::chrono::days(round));
}

TeamKeys KeysOf(std::span<const std::string> clubs)
{
    TeamKeys keys;
    for (const std::string& club : clubs)
        keys[club] = club;
    return keys;
}

}

int64_t NewFixtureID(Career& career)
{
    // Accounts share a device's save files, so some bits of the account keep their ids apart.
    constexpr int kAccountBits = 0xFFFFF;
    return int64_t{TextHash(career.id()) & kAccountBits} << 32 | career.NextSerial();
}

DateTime MatchTimeOnDayOf(DateTime moment, TimeSpan zoneOffset)
{
    // Zones lie whole minutes apart, and a device that tells its own from two readings of a running clock may be a
    // few ticks out, as careers joined so are stored: the match is at the hour all the same.
    zoneOffset = std::chrono::round<std::chrono::minutes>(zoneOffset);
    const auto design = DesignData::instance();
    return StartOfDay(moment + zoneOffset) + std::chrono::hours(design->dailyMatchStartHour) +
           std::chrono::minutes(design->dailyMatchStartMinute) - zoneOffset;
}

LeagueData DrawLeague(Career& career, std::vector<std::string> clubs, int legs, DateTime firstRound)
{
    LeagueData league;
    league.startTimeUTC = ToTicks(firstRound);
    league.playfabIDs = KeysOf(clubs);

    // The clubs stand in a ring that turns around the first. With an odd number, whoever faces the gap has a day off.
    if (clubs.size() % 2 != 0)
        clubs.emplace_back();
    const int roundsPerLeg = static_cast<int>(clubs.size()) - 1;
    for (int round = 0; round < roundsPerLeg * legs; ++round)
    {
        league.roundData.push_back({round, StartOfRound(firstRound, round)});
        for (size_t place = 0; place < clubs.size() / 2; ++place)
        {
            MatchData fixture{NewFixtureID(career), clubs[place], clubs[clubs.size() - 1 - place], {}, round};
            if (round % 2 != 0)
                std::swap(fixture.x, fixture.y);
            if (!fixture.IsPlayerMatch({}))
                league.matchData.push_back(std::move(fixture));
        }
        std::rotate(clubs.begin() + 1, clubs.end() - 1, clubs.end());
    }
    return league;
}

KnockoutData DrawPlayoffs(Career& career, std::span<const std::string> clubs, DateTime firstRound)
{
    KnockoutData bracket;
    bracket.startTimeUTC = ToTicks(firstRound);
    bracket.playfabIDs = KeysOf(clubs);
    for (const PlayoffSlot& slot : kPlayoffSlots)
    {
        bracket.matchData.push_back({.id = NewFixtureID(career), .r = slot.round});
        bracket.roundData.push_back({{slot.round, StartOfRound(firstRound, slot.round)},
                                     ToIndex(slot.winnerTo),
                                     ToIndex(slot.loserTo),
                                     slot.winnerTo == kOut});
    }
    for (size_t placing = 0; placing < clubs.size(); ++placing)
    {
        MatchData& opener = bracket.matchData.at(placing / 2);
        (placing % 2 == 0 ? opener.x : opener.y) = clubs[placing];
    }
    return bracket;
}

void AdvanceClubs(KnockoutData& bracket, size_t slot, const std::string& winner)
{
    const auto seat = [&](const std::string& club, int nextSlot) {
        if (nextSlot < 0)
            return;
        MatchData& next = bracket.matchData.at(nextSlot);
        if (!next.IsPlayerMatch(club))
            (next.x.empty() ? next.x : next.y) = club;
    };
    seat(winner, bracket.roundData.at(slot).winnerIndex);
    seat(bracket.matchData.at(slot).GetOpponentID(winner), bracket.roundData.at(slot).loserIndex);
}

}
