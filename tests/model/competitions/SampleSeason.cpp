/*
 * Builds the matches, league season and play-off bracket that the competition tests share. The
 * outcome of each sample match follows from the club numbers, so a test can work out a placing by
 * hand. Both builders place their rounds on days after one common start, with the bracket
 * following straight on from the nine league days.
 */
#include "model/competitions/SampleSeason.h"

namespace model
{

namespace
{

constexpr int kClubs = 10;
constexpr int kLeagueRounds = kClubs - 1;

RoundData RoundOnDay(int round, int day)
{
    return {round, ToTicks(kSampleSeasonStart + std::chrono::days(day))};
}

}

MatchData Played(std::string home, int homeRuns, std::string away, int awayRuns, int round)
{
    // The margin per over of a full innings of twenty overs; the away side gets the same rate with
    // the opposite sign.
    const float rate = static_cast<float>(homeRuns - awayRuns) / 20;
    return {0, std::move(home), std::move(away), MatchHistory{homeRuns, awayRuns, true, 20, 20, rate, -rate, 5, 5},
            round};
}

std::string Club(int number)
{
    return "club" + std::to_string(number);
}

LeagueUserData FinishedLeague()
{
    LeagueData league;
    for (int club = 0; club < kClubs; ++club)
        league.playfabIDs[std::to_string(club)] = Club(club);

    for (int round = 0; round < kLeagueRounds; ++round)
    {
        league.roundData.push_back(RoundOnDay(round, round));
        for (int pair = 0; pair < kClubs / 2; ++pair)
        {
            // Club 9 stays fixed while the others rotate, so each pair meets exactly once. Round
            // 1, pair 2 gives (1 + 2) % 9 = 3 against (1 + 9 - 2) % 9 = 8; adding 9 keeps the left
            // operand from going negative.
            const int home = pair == 0 ? kClubs - 1 : (round + pair) % kLeagueRounds;
            const int away = (round + kLeagueRounds - pair) % kLeagueRounds;
            league.matchData.push_back(
                Played(std::to_string(home), 150 - home, std::to_string(away), 150 - away, round));
            // Numbered after the insertion, so the ids run from 1 to 45. The bracket's ids start
            // at 100 and cannot clash with them.
            league.matchData.back().id = std::ssize(league.matchData);
        }
    }

    LeagueUserData record;
    record.careerLeagueData = CareerLeagueData{LeagueProgress::Playoff, 0, league, {}};
    return record;
}

KnockoutData Playoffs(int firstClub, int fixturesPlayed)
{
    // The indices name the slot that the winner or loser moves on to, with -1 for none. The loser
    // of slot 0 goes to slot 2 and its winner straight to slot 3, the final.
    const struct
    {
        int home, away, round, winnerIndex, loserIndex, fixturesBeforeKnown;
    } slots[] = {{0, 1, 0, 3, 2, 0}, {2, 3, 0, 2, -1, 0}, {0, 3, 1, 3, -1, 2}, {1, 3, 2, -1, -1, 3}};

    KnockoutData bracket;
    for (const auto& slot : slots)
    {
        MatchData fixture = Played(Club(firstClub + slot.home), 100 + slot.home, Club(firstClub + slot.away),
                                   100 + slot.away, slot.round);
        fixture.id = 100 + std::ssize(bracket.matchData);
        if (std::ssize(bracket.matchData) >= fixturesPlayed)
            fixture.h.reset();
        // The teams of a later slot stay blank until the fixtures that decide them are played: two
        // for the second qualifier and three for the final.
        if (fixturesPlayed < slot.fixturesBeforeKnown)
            fixture.x = fixture.y = "";

        bracket.matchData.push_back(fixture);
        bracket.roundData.push_back({RoundOnDay(slot.round, kLeagueRounds + slot.round), slot.winnerIndex,
                                     slot.loserIndex, slot.winnerIndex < 0});
    }
    return bracket;
}

}
