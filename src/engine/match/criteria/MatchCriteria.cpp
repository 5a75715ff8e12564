/*
 * Fills the table that turns criteria names into values read from a match. Roots start a path from
 * the context alone; the other names are read off a club, player, side, match, ball or over. A
 * resolver may give another object, such as a ball's bowler, whose own names can be asked for
 * next. Resolvers keep nothing of the match: the running match comes from the context's
 * `simulation` and the described ball from its `variables`. `EngineCriteria` builds the table once
 * on top of the model's names, and `CriteriaContextOf` makes the context that a lookup about one
 * match starts from.
 */
#include "engine/match/criteria/MatchCriteria.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/CoinTossState.h"
#include "engine/delivery/InningState.h"
#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "model/criteria/CriteriaResolvers.h"
#include "model/team/Team.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

using model::Criteria;
using model::CriteriaResolvers;
using model::Logged;
using model::Required;
using Context = const model::CriteriaContext&;
using EventType = SimPlayerEventType;

/// A side dominates when it makes this many times the other's runs.
constexpr float kDominationFactor = 1.5f;

// Resolvers get the match through here, so that a context without one fails with a label instead
// of each resolver testing for null.
const SimData& RunningMatch(Context context)
{
    return Required(context.simulation.As<SimData>(), "running match");
}

// The side that bats, or fields, at the moment. A null side fails here, for callers that go on to
// read from it; the match's own `BattingTeam` and `BowlingTeam` pass the pointer on untested.
const SimTeam& SideInPlay(Context context, bool batting)
{
    return Required(RunningMatch(context).GetTeam(batting), "innings");
}

// The ball that the context's variables name, which need not be the match's current one. Fails
// without it, for names that have no meaning otherwise.
const BallState& DescribedBall(Context context)
{
    return Required(context.variables.ballState.As<BallState>(), "delivery that is being described");
}

/// Whether the ball that is being described brought the milestone up.
bool HasJustReached(const SimPlayer& player, EventType type, Context context)
{
    // No described ball means that nothing has just happened: the answer is false, not a failure
    // as in `DescribedBall`.
    const auto* ball = context.variables.ballState.As<BallState>();
    return ball && player.statistics.events.HasEvent(type, *ball);
}

// Apart from `SimData`, the roots need a running match. They give the club and not the side, so
// the names that follow are those of `model::Team`, with the score that `AddClubScore` adds to
// them.
void AddRoots(CriteriaResolvers& resolvers)
{
    resolvers.AddRoot(Criteria::SimData, [](Context context) { return context.simulation; });
    resolvers.AddRoot(Criteria::HomeTeam, [](Context context) { return &RunningMatch(context).teams()[0]->team; });
    resolvers.AddRoot(Criteria::AwayTeam, [](Context context) { return &RunningMatch(context).teams()[1]->team; });
    resolvers.AddRoot(Criteria::BattingTeam, [](Context context) { return &SideInPlay(context, true).team; });
    resolvers.AddRoot(Criteria::BowlingTeam, [](Context context) { return &SideInPlay(context, false).team; });
    // Both names give the opponent's club. `OpponentTeam` is registered once more for a match in
    // `AddUsersMatch`, and there it gives the side.
    for (const Criteria name : {Criteria::Opponent, Criteria::OpponentTeam})
        resolvers.AddRoot(name, [](Context context) { return &RunningMatch(context).GetOpponentTeam().team; });
}

/// A club's score is that of its side in the running match.
void AddClubScore(CriteriaResolvers& resolvers)
{
    // `read` may be a pointer to a member or a lambda, since `std::invoke` takes both. It is
    // captured by value because the resolver is called after this function has returned.
    const auto add = [&](Criteria name, auto read) {
        resolvers.Add<model::Team>(name, [read](const model::Team& club, Context context) {
            // Looked up by ID and not by address, so another copy of the same club finds the side
            // too. A club that is not playing in this match fails.
            const SimTeam* side = RunningMatch(context).GetTeamWithPlayfabID(club.playfabID);
            return std::invoke(read, Required(side, "such club in the running match"));
        });
    };

    add(Criteria::Runs, &SimTeam::runs);
    add(Criteria::Wickets, &SimTeam::wickets);
    add(Criteria::RunRate, [](const SimTeam& side) { return FormatNumber(side.averageRunRatePerOver(), "0.##"); });
}

// Each kind below is given the failure for a name it does not serve: a path that the content could spell but no
// table of the kind lists. The wording is the one the content tools know; every name the tables list is served.

void AddPlayer(CriteriaResolvers& resolvers)
{
    using Player = const SimPlayer&;
    resolvers.AddKind<SimPlayer>("Sim Player Criteria type is not implemented: {0}");
    const auto add = [&](Criteria name, auto resolve) { resolvers.Add<SimPlayer>(name, resolve); };

    add(Criteria::Name, &SimPlayer::name);
    add(Criteria::Forename, &SimPlayer::forename);
    add(Criteria::Surname, &SimPlayer::surname);
    add(Criteria::PositionName,
        [](Player player) { return Localisation::Localise(player.strategy.fielding_position); });
    // The bare enum name, where `PositionName` gives localised text for display.
    add(Criteria::Zone, [](Player player) { return EnumName(player.strategy.fielding_zone); });
    add(Criteria::Runs, [](Player player) { return player.statistics.runs; });
    add(Criteria::BallsFaced, [](Player player) { return player.statistics.ballsFaced; });
    // Either name gives the wickets this player took. For a side or a club, `Wickets` means those
    // it has lost.
    for (const Criteria name : {Criteria::Wickets, Criteria::WicketsTaken})
        add(name, [](Player player) { return player.statistics.wicketsTaken; });

    // About the described ball only. `IsBowler` asks whether the player is in the side's bowling
    // history, and so can be answered with no ball described.
    add(Criteria::IsBowling,
        [](Player player, Context context) { return DescribedBall(context).GetBowler() == &player; });
    // Both ends count: the striker and the non-striker are batting.
    add(Criteria::IsBatting, [](Player player, Context context) {
        const BallState& ball = DescribedBall(context);
        return ball.GetBatter() == &player || ball.GetNonStrikerBatter() == &player;
    });
    add(Criteria::IsBatsman, [](Player player) { return std::ranges::count(player.team.battersHistory, &player) > 0; });
    add(Criteria::IsBowler, [](Player player) { return std::ranges::count(player.team.bowlerHistory, &player) > 0; });
    // Reads the field itself, which is null until the side has fielded. Until then nobody is the
    // keeper, not even the player whom `GetWicketKeeper` lets stand in.
    add(Criteria::IsWicketKeeper, [](Player player) { return player.team.wicketKeeper == &player; });

    constexpr std::pair<Criteria, EventType> kMilestones[] = {
        {Criteria::EventDuck, EventType::Duck},           {Criteria::EventGoldenDuck, EventType::GoldenDuck},
        {Criteria::EventRoyalDuck, EventType::RoyalDuck}, {Criteria::EventFiveWicketHaul, EventType::FiveWicketHaul},
        {Criteria::EventCentury, EventType::Century},     {Criteria::EventHalfCentury, EventType::HalfCentury},
        {Criteria::EventHatTrick, EventType::HatTrick},
    };
    // Each pair becomes a resolver of its own. The event type is copied into the capture, because
    // the resolver is called when this local array is long gone.
    for (const auto& milestone : kMilestones)
        add(milestone.first, [type = milestone.second](Player player, Context context) {
            return HasJustReached(player, type, context);
        });
}

// These names read the side directly and need no lookup by ID, unlike the same score names on a
// club. Only `Name`, `IsBatting` and `IsBowling` use the context.
void AddSide(CriteriaResolvers& resolvers)
{
    using Side = const SimTeam&;
    resolvers.AddKind<SimTeam>("Sim Team Criteria type is not implemented: {0}");
    const auto add = [&](Criteria name, auto resolve) { resolvers.Add<SimTeam>(name, resolve); };

    add(Criteria::Team, [](Side side) { return &side.team; });
    // The question is passed on to the club through the context's own table. A higher layer's copy
    // of the table is therefore the one that answers, and `resolvers` must be set in the context.
    add(Criteria::Name,
        [](Side side, Context context) { return context.resolvers->GetData(Criteria::Name, &side.team, context); });
    add(Criteria::Runs, &SimTeam::runs);
    add(Criteria::Wickets, &SimTeam::wickets);
    // Compared by address. When no side is batting or bowling, this and `IsBowling` are simply
    // false, where `SideInPlay` would fail.
    add(Criteria::IsBatting, [](Side side, Context context) { return RunningMatch(context).GetTeam(true) == &side; });
    add(Criteria::IsBowling, [](Side side, Context context) { return RunningMatch(context).GetTeam(false) == &side; });
    add(Criteria::TopBatter, &SimTeam::GetTopBatter);
    add(Criteria::TopBowler, &SimTeam::GetTopBowler);
}

using Match = const SimData&;

// What can be told of a match without asking which side is the user's. `AddUsersMatch` adds
// further names to the same kind, so the kind itself is set up only here.
void AddMatchProgress(CriteriaResolvers& resolvers)
{
    resolvers.AddKind<SimData>("MatchDetails Criteria type is not implemented: {0}");
    const auto add = [&](Criteria name, auto resolve) { resolvers.Add<SimData>(name, resolve); };

    add(Criteria::TossWinnerTeam, [](Match match) { return &match.coinToss().GetWinningTossTeam(); });
    add(Criteria::TossLoserTeam, [](Match match) { return &match.coinToss().GetLoseTossTeam(); });
    add(Criteria::TossWinnerTeamIsBatting, [](Match match) { return match.coinToss().tossWinnerWantsBatting; });
    // One choice settles both sides: if the winner of the toss bats, the loser does not.
    add(Criteria::TossLoserTeamIsBatting, [](Match match) { return !match.coinToss().tossWinnerWantsBatting; });

    // A missing side is handed on as null here. `TopBatter` and `TopBowler` have to ask the side
    // something, so they go through `SideInPlay` and fail without one.
    add(Criteria::BattingTeam, [](Match, Context context) { return RunningMatch(context).GetTeam(true); });
    add(Criteria::BowlingTeam, [](Match, Context context) { return RunningMatch(context).GetTeam(false); });
    add(Criteria::TopBatter, [](Match, Context context) { return SideInPlay(context, true).GetTopBatter(); });
    add(Criteria::TopBowler, [](Match, Context context) { return SideInPlay(context, false).GetTopBowler(); });
    // The index counts from 0, so the second innings has index 1 and number 2.
    add(Criteria::InningNumber, [](Match match) { return match.GetCurrentInning().index + 1; });
    add(Criteria::InningWickets, [](Match match) { return match.GetCurrentInning().GetWickets(); });
    // The cast drops the unfinished over: 12.5 gives 12.
    add(Criteria::OversBowled,
        [](Match match) { return static_cast<int>(match.GetCurrentInning().GetOversCompletion(true)); });
    // Without a sign: 150 against 162 gives 12, whichever side is at home.
    add(Criteria::RunDifference, [](Match match) { return std::abs(match.teams()[0]->runs - match.teams()[1]->runs); });

    add(Criteria::WinnerTeam, &SimData::GetWinner);
    add(Criteria::LoserTeam, &SimData::GetLoser);
    add(Criteria::PlayerOfTheMatch, [](Match match) { return match.statistics.playerOfTheMatch(); });
}

// Zero when the computer runs both sides, as `FindPlayerTeam` then gives null.
int CountUsersEvents(Match match, EventType type)
{
    const SimTeam* side = match.FindPlayerTeam();
    return side ? side->CountPlayerEvents(type) : 0;
}

int CountUsersBoundaries(Match match)
{
    const SimTeam* side = match.FindPlayerTeam();
    return side ? side->GetTeamBoundaries() : 0;
}

// Against 100 runs the bar is 100 * 1.5 = 150, so 150 dominates and 149 does not. Equality counts,
// which makes 0 against 0 true in both directions.
bool Dominates(const SimTeam& side, const SimTeam& other)
{
    return static_cast<float>(other.runs) * kDominationFactor <= static_cast<float>(side.runs);
}

// Makes a resolver for one event type. A bowler stands in the history once for every over bowled;
// the repeats do not matter, since the first hit settles the answer. Without a described ball the
// result is false.
auto HasUsersBowlerJustReached(EventType type)
{
    return [type](Match, Context context) {
        return std::ranges::any_of(RunningMatch(context).GetPlayerTeam().bowlerHistory,
                                   [&](const SimPlayer* bowler) { return HasJustReached(*bowler, type, context); });
    };
}

/// How the match went for the user.
void AddUsersMatch(CriteriaResolvers& resolvers)
{
    const auto add = [&](Criteria name, auto resolve) { resolvers.Add<SimData>(name, resolve); };
    // Sends the value through `Logged` with its label. The label is kept as a view inside the
    // resolver, so it must outlive the table, as a string literal does. `resolve` takes the match
    // alone, without the context.
    const auto addLogged = [&](Criteria name, std::string_view label, auto resolve) {
        add(name, [label, resolve](Match match) { return Logged(label, std::invoke(resolve, match)); });
    };

    add(Criteria::PlayerTeam, [](Match match) { return &match.GetPlayerTeam(); });
    add(Criteria::OpponentTeam, [](Match match) { return &match.GetOpponentTeam(); });
    add(Criteria::PlayerWon, &SimData::HasPlayerWon);
    add(Criteria::WicketsDifference, &SimData::GetWicketsDifference);
    add(Criteria::EventFiveWicketHaul, HasUsersBowlerJustReached(EventType::FiveWicketHaul));
    add(Criteria::EventHatTrick, HasUsersBowlerJustReached(EventType::HatTrick));

    // The same result as `PlayerWon`, but logged.
    addLogged(Criteria::PlayerVictory, "Did player win?", &SimData::HasPlayerWon);
    // The wickets the user's side lost while batting, not those its bowlers took.
    addLogged(Criteria::PlayerOuts, "Team Outs:", [](Match match) { return match.GetPlayerTeam().wickets; });
    addLogged(Criteria::Boundaries, "Team boundaries scored", CountUsersBoundaries);
    addLogged(Criteria::Century, "Team centuries scored",
              [](Match match) { return CountUsersEvents(match, EventType::Century); });
    addLogged(Criteria::HalfCentury, "Team half centuries scored",
              [](Match match) { return CountUsersEvents(match, EventType::HalfCentury); });
    // Decimals are dropped before comparing: an opponent at 84.9 is not higher than a user's side
    // at 84.2, while 85.0 is higher than 84.9.
    addLogged(Criteria::OpponentHigherOVR, "Did opponent have a higher OVR?", [](Match match) {
        return std::trunc(match.GetPlayerTeam().GetSquadOverall()) <
               std::trunc(match.GetOpponentTeam().GetSquadOverall());
    });
    // Compared in full and strictly, so equal rates give false. This is the plain average, without
    // the full quota that the match history charges a side that is bowled out.
    addLogged(Criteria::OpponentHigherRunRate, "Does opponent have a higher run rate?", [](Match match) {
        return match.GetPlayerTeam().averageRunRatePerOver() < match.GetOpponentTeam().averageRunRatePerOver();
    });
    addLogged(Criteria::PlayerDomination, "Did player 'Dominate' opponent?",
              [](Match match) { return Dominates(match.GetPlayerTeam(), match.GetOpponentTeam()); });
    addLogged(Criteria::OpponentDomination, "Did opponent 'Dominate' player?",
              [](Match match) { return Dominates(match.GetOpponentTeam(), match.GetPlayerTeam()); });
}

// Over, innings and sides are found by going up from the ball itself. An earlier ball thus answers
// for its own innings, even when another one is running.
void AddBall(CriteriaResolvers& resolvers)
{
    using Ball = const BallState&;
    resolvers.AddKind<BallState>("Sim Delivery Data Criteria type is not implemented: {0}");
    const auto add = [&](Criteria name, auto resolve) { resolvers.Add<BallState>(name, resolve); };

    add(Criteria::Over, [](Ball ball) { return &ball.over(); });
    add(Criteria::OverNumber, [](Ball ball) { return ball.over().index + 1; });
    add(Criteria::BattingTeam, [](Ball ball) { return &ball.over().inning().battingTeam(); });
    add(Criteria::BowlingTeam, [](Ball ball) { return &ball.over().inning().bowlingTeam(); });
    add(Criteria::Batter, &BallState::GetBatter);
    add(Criteria::BatterNonStriker, &BallState::GetNonStrikerBatter);
    add(Criteria::Bowler, &BallState::GetBowler);
    add(Criteria::Fielder, &BallState::GetFielder);
    add(Criteria::WicketKeeper, &BallState::GetWicketKeeper);

    add(Criteria::Outcome, [](Ball ball) { return EnumName(ball.outcome); });
    add(Criteria::BowlingType, [](Ball ball) { return EnumName(ball.bowlingType); });
    // Names ending in `Loc` give localised text; their twins without it give the enum name.
    add(Criteria::BowlingTypeLoc, [](Ball ball) { return Localisation::Localise(ball.bowlingType); });
    add(Criteria::ShotType, [](Ball ball) { return EnumName(ball.battingShotType); });
    add(Criteria::ShotTypeLoc, [](Ball ball) { return Localisation::Localise(ball.battingShotType); });
    add(Criteria::Hit, [](Ball ball) { return EnumName(ball.battingHitType); });
    add(Criteria::BallFieldDirection, [](Ball ball) { return EnumName(ball.ball_fieldDirection); });
    // A ball without a trajectory has no end position. It gives empty text here and 0 for
    // `Bounces` instead of failing.
    add(Criteria::FieldPositionName, [](Ball ball) {
        return ball.ball_trajectory ? Localisation::Localise(ball.ball_trajectory->endFieldPosition) : std::string();
    });
    add(Criteria::Bounces, [](Ball ball) { return ball.ball_trajectory ? ball.ball_trajectory->Bounces() : 0; });

    add(Criteria::FastBall, [](Ball ball) { return DesignSimBalanceData::instance().IsFastBall(ball.bowlingType); });
    add(Criteria::IsWicket, [](Ball ball) { return ball.wickets > 0; });
    add(Criteria::IsFreeHit, &BallState::freeHit);
    // The ball that closed the match, whoever won. An earlier ball of a finished match gives
    // false, and so does the latest ball until the state is `Finished`.
    add(Criteria::IsWinnerBall, [](Ball ball) {
        return ball.GetSimData().state() == MatchState::Finished && ball.GetSimData().GetCurrentBall() == &ball;
    });
}

// An over is reached through the ball's `Over`. Its number is asked of the ball, as `OverNumber`.
void AddOver(CriteriaResolvers& resolvers)
{
    resolvers.AddKind<OverState>("Sim Over Data Criteria type is not implemented: {0}");
    resolvers.Add<OverState>(Criteria::Runs, &OverState::GetTotalRuns);
    resolvers.Add<OverState>(Criteria::Wickets, &OverState::GetTotalWickets);
}

}

// Built at the first call and kept until the program ends, so callers may hold on to the
// reference.
const CriteriaResolvers& EngineCriteria()
{
    static const CriteriaResolvers table = [] {
        // A copy, so the model's own table stays free of the engine's names.
        CriteriaResolvers resolvers = model::ModelCriteria();
        // All these functions share one signature, which is what lets them stand in one list.
        for (const auto addNames :
             {AddRoots, AddClubScore, AddPlayer, AddSide, AddMatchProgress, AddUsersMatch, AddBall, AddOver})
            addNames(resolvers);
        return resolvers;
    }();
    return table;
}

// The context holds the addresses of the match and of the user's club, so it must not outlive the
// match. `variables` is not filled in: the caller sets `ballState` there before asking for names
// about a described ball.
model::CriteriaContext CriteriaContextOf(const SimData& match)
{
    const SimTeam* user = match.FindPlayerTeam();
    return {.team = user ? &user->team : nullptr,
            .now = match.startTime,
            .simulation = &match,
            .resolvers = &EngineCriteria()};
}

}
