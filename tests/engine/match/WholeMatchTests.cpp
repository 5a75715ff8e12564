/*
 * Plays whole matches from a seed and holds them to three promises: every way of getting through a
 * match gives the same scorecard, the figures of a scorecard agree with its balls, and pinned
 * seeds keep giving the same fingerprints, also on several threads. Watch steps a match ball by
 * ball while Meddle gives it orders, and CompleteMatch runs it without a viewer. ScorecardOf and
 * MatchTrace reduce a match to something that can be compared. All randomness comes from seeded
 * generators, so a failing seed can be run again.
 */
#include "PracticeMatch.h"
#include "engine/match/statistics/MatchHistory.h"
#include "engine/match/statistics/MatchTrace.h"
#include "foundation/json/Serialise.h"
#include "model/databases/Databases.h"
#include "model/team/FieldingSetupDatabase.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>
#include <thread>

namespace engine
{
namespace
{

using namespace model;

// The tests pick a format by its place in this list. The scorecard test takes seed % 4 and so
// reaches all four, while the watched test takes seed % 10 / 4, which is 0, 1 or 2 and leaves out
// the longest.
constexpr MatchFormatType kFormats[] = {MatchFormatType::Tutorial, MatchFormatType::T10, MatchFormatType::T20,
                                        MatchFormatType::T50};

#ifdef __OPTIMIZE__
constexpr int kSlowdown = 1;
#else
// An unoptimised build divides the quick counts by this, so 200 seeds become 13 and 160 become 10.
// A count from the environment is used as it is.
constexpr int kSlowdown = 15;
#endif

/// ZEMBROLT_MATCH_SEEDS=10000 turns the quick sweeps into a soak.
int SeedCount(int quickCount)
{
    const char* setting = std::getenv("ZEMBROLT_MATCH_SEEDS");
    return setting ? std::stoi(setting) : quickCount / kSlowdown;
}

/// Everything that a match has come to, down to the state of its generator.
std::string ScorecardOf(const SimData& match)
{
    std::string text = Serialise(BuildMatchHistoryEntry(match));
    for (const BallState* ball : match.FindBallStates([](const BallState&) { return true; }))
        text += fmt::format(" {}/{}", ToIndex(ball->outcome), ball->runs);
    for (const auto& team : match.teams())
        for (const SimPlayer* player : team->players)
            text += fmt::format("\n{} {} {} {}", player->name(), player->statistics.reasonOut,
                                player->statistics.bowlerWhenOut, player->statistics.events.all().size());
    // The generator's state is the strictest part: two matches with equal figures still differ
    // here if one of them made an extra draw.
    return text + fmt::format("\n{} {:x} {:x}", match.statistics.playerOfTheMatch()->name(), match.random().s0(),
                              match.random().s1());
}

/// Now and then changes a mindset, a tactic or a field, as the match screen does: through the match's orders.
void Meddle(SimData& match, FastRandom& whim)
{
    const SimTeam& side = match.GetPlayerTeam();
    // Reads the slot the user has selected in the target tactics, so that an order names a tactic
    // which that slot really holds.
    const auto tacticAt = [&](PlayerOrder order, int position) {
        const auto& sets = *side.strategy.targetData.tactics.GetTacticsDataByContext(order);
        return TacticsEnum(sets.tacticSaveSlots.at(sets.selectedSaveSlotIndex).tacticItems.at(position).tacticEnum);
    };
    const int option = whim.RangeInt(0, 2);
    // Only four of the 25 values give an order, so about five calls in six change nothing and
    // orders stay spread over the match.
    switch (whim.RangeInt(0, 24))
    {
    case 0:
        SimOrdersManager::ChangeMindset(match, *side.players.at(whim.RangeInt(0, 10)), Mindset(option));
        break;
    case 1:
        SimOrdersManager::ChangeTactic(match, PlayerOrder::Batting, tacticAt(PlayerOrder::Batting, whim.RangeInt(0, 3)),
                                       option);
        break;
    case 2:
        SimOrdersManager::ChangeTactic(match, PlayerOrder::Bowling, tacticAt(PlayerOrder::Bowling, whim.RangeInt(0, 3)),
                                       option);
        break;
    case 3:
    {
        const int id = Databases::instance().fieldingSetupDatabase().GetEntries(Playstyle::Guardplay)[option].id;
        SimOrdersManager::ChangeFielding(match, Playstyle::Guardplay,
                                         FieldingUserData::CreateDefault(Playstyle::Guardplay, id, side.team));
        break;
    }
    }
}

/// Watches to the end. `onShow` is called before each ball, and again while it is on show.
void Watch(
    SimData& match, const std::function<void()>& onShow = [] {})
{
    // A resumed match is already under way and must not be sent back to the coin flip.
    if (match.state() == MatchState::None)
        match.SetState(MatchState::CoinFlip);
    while (match.state() != MatchState::Finished)
    {
        // The match waits between the innings until its viewer starts the second one; without this
        // step the loop would not get past the break.
        if (match.state() == MatchState::InningFirstHalfFinished)
            match.SetState(MatchState::InningSecondHalf);
        onShow();
        match.OnUpdate();
        onShow();
        FinishShowing(match);
        match.OnUpdate();
    }
}

/// A match as its save file holds it.
struct SavedMatch
{
    // Held as text, so that a loaded match shares no objects with the one it was saved from.
    std::string setup, home, away;
    BallPosition ball;

    static SavedMatch Of(const SimData& match)
    {
        return {Serialise(match.GetSetup()), Serialise(match.teams()[0]->team), Serialise(match.teams()[1]->team),
                match.currentPosition()};
    }

    std::unique_ptr<SimData> Load() const
    {
        constexpr auto kRules = JsonRules::KVOSerializationStrategy;
        auto match = std::make_unique<SimData>(Deserialise<MatchSetup>(setup, kRules), Deserialise<Team>(home, kRules),
                                               Deserialise<Team>(away, kRules));
        // Plays the match again from its start up to the saved ball, because the save holds no
        // score or generator state of its own.
        match->CompleteMatch({.ball = ball});
        return match;
    }
};

TEST(WholeMatch, WatchedResumedReplayedAndSkippedGiveOneScorecard)
{
    const PracticeSides sides;
    int matchesThatOrdersChanged = 0;
    const int seedCount = SeedCount(200);
    for (int seed = 0; seed < seedCount; ++seed)
    {
        SCOPED_TRACE(seed);
        const MatchSetup setup = {.matchMode = MatchMode::Live,
                                  .matchFormatType = kFormats[seed % 10 / 4],
                                  .seed = seed,
                                  .userSide = UserSide(seed % 2),
                                  .forceStartBatting = seed % 5 == 0};
        // A generator apart from the match's own, so that choosing orders uses up none of the
        // match's draws. The complement gives it another seed, such as -1 for 0.
        FastRandom whim(~seed);
        const auto watched = sides.Create(setup);
        // Has to exist before the first ball, as its entries are the positions from which a resume
        // point is picked later.
        const MatchTrace trace(*watched);
        Watch(*watched, [&] { Meddle(*watched, whim); });
        const std::string scorecard = ScorecardOf(*watched);

        const auto replay = watched->Clone({}, MatchMode::Live_Replay);
        // The generator has moved on, so these are other orders than the first time. The equal
        // scorecard shows that a replay does not let them change its course.
        Watch(*replay, [&] { Meddle(*replay, whim); });
        ASSERT_EQ(ScorecardOf(*replay), scorecard) << "replayed";

        const auto skipped = watched->Clone();
        skipped->CompleteMatch();
        ASSERT_EQ(ScorecardOf(*skipped), scorecard) << "skipped";

        // The save is taken from the finished match and only its ball is moved back to a random
        // point. The orders given after that point are thus in the save too, and must take effect
        // again at their own balls.
        SavedMatch save = SavedMatch::Of(*watched);
        save.ball = trace.entries()[whim.RangeIntExclusive(0, static_cast<int>(trace.entries().size()))].position;
        const auto resumed = save.Load();
        ASSERT_EQ(resumed->currentPosition(), save.ball);
        if (seed % 3 == 0)
        {
            // The user presses skip while the ball is on show.
            resumed->OnUpdate();
            resumed->CompleteMatch();
        }
        Watch(*resumed);
        ASSERT_EQ(ScorecardOf(*resumed), scorecard) << "resumed";
        ASSERT_EQ(resumed->orders.orders.size(), watched->orders.orders.size());

        // Guards against an empty test: if orders had no effect, every comparison above would pass
        // anyway. With ten or more seeds, at least six of the first ten matches must come out
        // differently without orders.
        if (seed < 10)
            matchesThatOrdersChanged += ScorecardOf(*sides.Play(setup)) != scorecard;
    }
    EXPECT_GT(matchesThatOrdersChanged, std::min(seedCount, 10) / 2);
}

/// Counts an innings again from its balls, and holds every figure of the scorecard to that.
void ExpectInningsAddsUp(const SimData& match, const InningState& inning)
{
    struct Figures
    {
        int runs = 0, faced = 0, bowled = 0, conceded = 0, wickets = 0, overs = 0;
    };
    std::map<const SimPlayer*, Figures> counted;
    int runs = 0, extras = 0, wickets = 0, balls = 0, legalBalls = 0, byes = 0, fieldersWickets = 0;

    const SimPlayer* previousBowler = nullptr;
    for (const OverState* over : match.FindOverStates([&](const OverState& over) { return &over.inning() == &inning; }))
    {
        const SimPlayer* bowler = over->balls[0]->GetBowler();
        // The exchange hands back the bowler of the over before and stores this one in the same
        // step. The first over is compared with null and passes.
        EXPECT_NE(bowler, std::exchange(previousBowler, bowler));
        EXPECT_NE(bowler, inning.bowlingTeam().wicketKeeper);
        EXPECT_LE(++counted[bowler].overs, match.format.maxBowlsOversPerPlayer);
        // Only the last over of an innings may be cut short, by the winning run or the last
        // wicket.
        if (over != inning.GetCurrentOver())
        {
            EXPECT_EQ(over->GetBallsPlayed(true), match.format.ballsPerOver);
        }

        for (const auto& ball : over->balls)
        {
            if (!ball)
                continue;
            const Outcome outcome = ball->outcome;
            const bool isLegal = outcome != Outcome::Wide && outcome != Outcome::NoBall;
            const bool isBye = outcome == Outcome::Bye || outcome == Outcome::LegBye;
            const bool isOffTheBat = isLegal && !isBye;
            EXPECT_EQ(ball->GetBowler(), bowler);
            ++balls;
            legalBalls += isLegal;
            byes += isBye;
            runs += ball->runs;
            extras += isOffTheBat ? 0 : ball->runs;
            // Relies on the order of the enum, in which the wickets come first and WicketStumped
            // is the last of them.
            wickets += outcome <= Outcome::WicketStumped;
            fieldersWickets += outcome == Outcome::WicketCaught || outcome == Outcome::WicketRunOut ||
                               outcome == Outcome::WicketStumped;
            counted[ball->GetBatter()].runs += isOffTheBat ? ball->runs : 0;
            counted[ball->GetBatter()].faced += isOffTheBat;
            counted[bowler].bowled += isLegal;
            // Wides and no-balls count against the bowler although they are not legal balls, while
            // byes of both kinds do not. A run out is likewise kept out of his wickets.
            counted[bowler].conceded += isBye ? 0 : ball->runs;
            counted[bowler].wickets += outcome <= Outcome::WicketStumped && outcome != Outcome::WicketRunOut;
        }
    }

    const SimTeam& batting = inning.battingTeam();
    EXPECT_EQ(std::tie(batting.runs, batting.extraRuns, batting.wickets, batting.balls),
              std::tie(runs, extras, wickets, balls));
    // The over in progress is already included in overs, so it is taken off and its balls added.
    // Two full overs of six and three balls give overs 3 and (3 - 1) * 6 + 3 = 15.
    EXPECT_EQ((batting.overs - 1) * match.format.ballsPerOver + batting.lastOverBalls, legalBalls);
    // Two openers and one more for each wicket, except that nobody comes in after the tenth: 10 +
    // 2 is capped at 11.
    EXPECT_EQ(std::ssize(batting.battersHistory), std::min(wickets + 2, Team::startingElevenCount));

    // A bye of either kind is no batter's ball, and every other legal ball is one, the ball he is out on too.
    int battersOut = 0, faced = 0;
    for (const SimPlayer* batter : batting.players)
    {
        EXPECT_EQ(std::tie(batter->statistics.runs, batter->statistics.ballsFaced),
                  std::tie(counted[batter].runs, counted[batter].faced));
        battersOut += batter->statistics.lostWicket;
        faced += batter->statistics.ballsFaced;
    }
    EXPECT_EQ(battersOut, wickets);
    EXPECT_EQ(faced + byes, legalBalls);

    int credited = 0;
    for (const SimPlayer* fielder : inning.bowlingTeam().players)
    {
        const SimPlayerStatistics& figures = fielder->statistics;
        EXPECT_EQ(std::tie(figures.ballsBowled, figures.runsConceded, figures.wicketsTaken),
                  std::tie(counted[fielder].bowled, counted[fielder].conceded, counted[fielder].wickets));
        credited += figures.catches + figures.runOuts + figures.stumpings;
    }
    EXPECT_EQ(credited, fieldersWickets);

    const int target = inning.index == 1 ? inning.bowlingTeam().runs + 1 : std::numeric_limits<int>::max();
    // The score before the last ball must still be short of the target. With a target of 151, a
    // finish on 152 by a four means 148 before it, which is fine. The first innings has no target,
    // so the largest int lets it pass.
    EXPECT_LT(runs - inning.GetCurrentOver()->GetCurrentBall().runs, target) << "played on after winning";
    EXPECT_TRUE(runs >= target || wickets == match.format.wicketsPerInning ||
                legalBalls == match.format.oversPerInning * match.format.ballsPerOver)
        << "ended early";
}

TEST(WholeMatch, EveryScorecardAddsUpInEveryFormat)
{
    std::vector<Team> clubs;
    for (int i = 0; i < 11; ++i)
        clubs.push_back(MakeSide(fmt::format("Club {}", i), 25 + 7.0f * static_cast<float>(i), i));

    std::set<Outcome> seen;
    const int seedCount = SeedCount(160);
    // Stops after the first seed that fails, as each broken innings can report dozens of figures.
    for (int seed = 0; seed < seedCount && !HasFailure(); ++seed)
    {
        SCOPED_TRACE(seed);
        // The three divisions vary the choices independently. The second club is 1 to 10 places
        // after the first, so a club never meets itself, and 110 seeds go through every ordered
        // pair of the eleven. The user's side changes every three seeds, once for each round of
        // modes.
        SimData match({.matchMode = MatchMode(seed % 3),
                       .matchFormatType = kFormats[seed % 4],
                       .seed = seed,
                       .userSide = UserSide(seed / 3 % 3 - 1)},
                      clubs[seed % 11], clubs[(seed + 1 + seed / 11 % 10) % 11]);
        FastRandom whim(~seed);
        while (match.CompleteMatchStep())
            if (match.FindPlayerTeam())
                Meddle(match, whim);

        ASSERT_EQ(match.state(), MatchState::Finished);
        for (const auto& inning : match.innings)
            ExpectInningsAddsUp(match, *inning);
        // Equal runs pass, since a tied match names a winner and a loser as well.
        EXPECT_GE(match.GetWinner()->runs, match.GetLoser()->runs);
        for (const BallState* ball : match.FindBallStates([](const BallState&) { return true; }))
            seen.insert(ball->outcome);
    }

    // Batters never run more than three, so no rule gives `MultipleRuns`. A stumping comes once in fifty matches.
    std::set<Outcome> expected;
    for (int i = 0; i < ToIndex(Outcome::Count); ++i)
        expected.insert(Outcome(i));
    expected.erase(Outcome::MultipleRuns);
    if (seedCount < 1000)
        expected.erase(Outcome::WicketStumped);
    EXPECT_THAT(seen, testing::IsSupersetOf(expected));
}

// The first three seeds include zero, a negative number and the largest 32-bit int, and the rest
// spread over modes and formats. Fields left out take the defaults of MatchSetup, so a changed
// default can move a fingerprint too.
const struct Pinned
{
    MatchSetup setup;
    uint64_t fingerprint;
} kPinned[] = {
    {{.matchMode = MatchMode::Live, .seed = 0}, 0x50a33799f19e5d9a},
    {{.matchMode = MatchMode::Live, .seed = -1, .userSide = UserSide::Home, .forceStartBatting = true},
     0xe0a0a4fa9b440ffb},
    {{.matchMode = MatchMode::Live, .seed = 2147483647, .userSide = UserSide::Away}, 0x67b11515953e71e2},
    {{.matchMode = MatchMode::Quick, .seed = 42, .userSide = UserSide::Home}, 0xa784c7fdfa791390},
    {{.matchMode = MatchMode::Quick, .seed = 43}, 0x5d993d999850836a},
    {{.matchFormatType = MatchFormatType::Tutorial, .seed = 44}, 0xcd15fe38dbad7112},
    {{.matchFormatType = MatchFormatType::T10, .seed = 45}, 0xe553ed50abc567d3},
    {{.matchFormatType = MatchFormatType::T50, .seed = 46}, 0x53183d377000e},
};

uint64_t FingerprintOf(const PracticeSides& sides, const MatchSetup& setup)
{
    const auto match = sides.Create(setup);
    const MatchTrace trace(*match);
    match->CompleteMatch();
    return trace.GetFingerprint();
}

// The same numbers hold in the optimised and the unoptimised build. They move with any change of a rule, a draw, a
// balance value, a fielding layout or the player database, and every saved match then plays out differently too.
TEST(WholeMatch, PinnedSeedsKeepTheirFingerprints)
{
    const PracticeSides sides;
    for (const auto& [setup, fingerprint] : kPinned)
        EXPECT_EQ(fmt::format("{:#x}", FingerprintOf(sides, setup)), fmt::format("{:#x}", fingerprint)) << setup.seed;
}

TEST(WholeMatch, EightThreadsPlayTheSameMatchesAsOne)
{
    const PracticeSides sides;
    // Each thread writes only to its own row, so no lock is needed. The array is declared outside
    // the block because the threads are joined at the block's end, and only then is it read.
    std::array<std::array<uint64_t, std::size(kPinned)>, 8> results = {};
    {
        std::vector<std::jthread> threads;
        for (size_t first = 0; first < results.size(); ++first)
            threads.emplace_back([&, first] {
                // Each starts at a different match, so that different formats run side by side.
                for (size_t n = 0; n < std::size(kPinned); ++n)
                {
                    // Thread 3 starts at entry 3 and wraps round: at n = 6 it plays (3 + 6) % 8 =
                    // 1.
                    const size_t i = (first + n) % std::size(kPinned);
                    results[first][i] = FingerprintOf(sides, kPinned[i].setup);
                }
            });
    }
    for (size_t i = 0; i < std::size(kPinned); ++i)
    {
        const uint64_t alone = FingerprintOf(sides, kPinned[i].setup);
        for (const auto& result : results)
            EXPECT_EQ(result[i], alone) << i;
    }
}

}
}
