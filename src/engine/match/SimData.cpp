/*
 * Runs a match by passing control between a state machine and its innings. `SetState` drives the
 * stages: the toss creates the innings, each innings state starts one of them, and the innings
 * reports back through `OnInningComplete`, which picks the next state. Within an innings,
 * `OnUpdate` is the single tick, and `CompleteMatch` repeats it through `CompleteMatchStep` until
 * a stop point or the end. The lookups and counts read the same `innings` and `mTeams`, so what
 * they return follows the present state. The toss has to come before anything that asks for the
 * current innings.
 */
#include "engine/match/SimData.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/CoinTossState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimConstants.h"
#include "foundation/util/Debug.h"
#include "model/team/Team.h"

#include <algorithm>

namespace engine
{

using namespace model;

namespace
{

// What each ball adds to the budget of highlights.
constexpr float kFirstInningsHighlight = 0.1f;
constexpr float kChaseHighlight = 0.15f;
constexpr float kFinishHighlight = 0.4f;
// Read only in the chase: with 11 balls left a ball earns 0.15, with 10 or fewer it earns 0.4.
constexpr int kFinishBalls = 10;

// Gives the animation generator a seed of its own, so its draws do not mirror those that decide
// the match. The largest seed goes to 0 because adding 1 to it would overflow a signed integer,
// which is undefined.
int32_t AnimationSeedOf(int32_t seed)
{
    return seed == std::numeric_limits<int32_t>::max() ? 0 : seed + 1;
}

// The flags are set on the copy, so the caller's team stays as it was. With `UserSide::None`
// neither slot equals the user's side, and both clubs end up with `isPlayerTeam` false.
std::unique_ptr<Team> CopyForMatch(const Team& source, UserSide slot, UserSide userSide)
{
    auto club = std::make_unique<Team>(source);
    club->isHomeTeam = slot == UserSide::Home;
    club->isPlayerTeam = slot == userSide;
    club->isReady = true;
    // A team that was just read from a save file has records but no cards.
    if (club->players().empty())
        club->squadManager.GenerateCricketers();
    return club;
}

/// Raises the skip flag while it lives.
class Skipping
{
public:
    // Keeps the earlier value instead of assuming false, so a flag that the caller had already
    // raised is still raised after the step.
    explicit Skipping(RunMode& mode) : mMode(mode), mWasSkipping(std::exchange(mode.skipMatch, true)) {}
    ~Skipping() { mMode.skipMatch = mWasSkipping; }

private:
    RunMode& mMode;
    bool mWasSkipping;
};

}

// The initializers run in the order of the fields in the class: `mSeed` has to be declared before
// the two generators that read it, and `mClubs` before the teams that refer to it. The toss object
// receives this match while both entries of `mTeams` are still null, so its constructor cannot
// look at the sides.
SimData::SimData(MatchSetup setup, const Team& home, const Team& away)
    : matchData(std::move(setup.matchData)), matchMode(setup.matchMode),
      format(MatchFormat::Get(setup.matchFormatType)), switches(setup.switches), isWet(setup.isWet),
      pitchType(setup.pitchType), startTime(setup.startTime), orders(std::move(setup.orders)), mSeed(setup.seed),
      mRandom(mSeed),
      mAnimationRandom(AnimationSeedOf(mSeed)), mClubs{CopyForMatch(home, UserSide::Home, setup.userSide),
                                                       CopyForMatch(away, UserSide::Away, setup.userSide)},
      mCoinToss(std::make_unique<CoinTossState>(*this))
{
    // Home is built before away. Both draw on the match generator, so swapping them would change
    // the outcome of a given seed.
    for (int i = 0; i < teamCount; ++i)
        mTeams[i] = std::make_unique<SimTeam>(*mClubs[i], *this);
    if (!switches.matchTestingRunning)
        InitializeTeams(setup.forceStartBatting);
    // Comes last because the orders are checked against this match, whose sides have to exist by
    // then.
    orders.Validate(*this);
}

// Defined here because the header only forward-declares the innings and toss types, and
// `unique_ptr` needs the complete type to delete them.
SimData::~SimData() = default;

void SimData::InitializeTeams(bool forceStartBatting)
{
    // A quick match drops the request to bat first, whatever the setup says.
    mCoinToss->SetForceStartBatting(forceStartBatting && !isQuickMatch());
    for (const auto& team : mTeams)
    {
        team->TryApplyTeamBoosts();
        team->guardUses = format.guardUsesPerInning;
    }
}

// The seed is the one the match began with, not the generator's present position, so a match built
// from this replays from the first draw. The constructor does not read `state`: the new match
// starts in `None` even when this one is under way.
MatchSetup SimData::GetSetup() const
{
    const SimTeam* user = FindPlayerTeam();
    return {
        .matchData = matchData,
        .matchMode = matchMode,
        .matchFormatType = format.formatType,
        .state = mState,
        .isWet = isWet,
        .pitchType = pitchType,
        .startTime = startTime,
        .seed = mSeed,
        .userSide = user ? UserSide(user->strategy.teamIndex) : UserSide::None,
        .forceStartBatting = mCoinToss->forceStartBatting(),
        .orders = orders,
        .switches = switches,
    };
}

std::unique_ptr<SimData> SimData::Clone(std::optional<MatchData> fixture, std::optional<MatchMode> mode) const
{
    MatchSetup setup = GetSetup();
    setup.matchData = fixture.value_or(matchData);
    setup.matchMode = mode.value_or(matchMode);
    return std::make_unique<SimData>(std::move(setup), *mClubs[0], *mClubs[1]);
}

// Entering the present state again does nothing, so an innings cannot be started twice in a row.
// `mState` changes before the signal, and listeners that ask for the state see the new one.
// `CoinFlip` calls this method again from inside, so one call raises `OnStateChanged` twice: for
// `CoinFlip`, then for `InningFirstHalf`.
void SimData::SetState(MatchState target)
{
    if (mState == target)
        return;

    mState = target;
    OnStateChanged(target);
    switch (target)
    {
    case MatchState::CoinFlip:
        TossAndCreateInnings();
        SetState(MatchState::InningFirstHalf);
        break;
    case MatchState::InningFirstHalf:
    case MatchState::InningSecondHalf:
        OnNewInnings();
        break;
    case MatchState::Finished:
        OnNewBallStart.Clear();
        OnNewOverStart.Clear();
        break;
    case MatchState::None:
    case MatchState::InningFirstHalfFinished:
        break;
    }
}

void SimData::TossAndCreateInnings()
{
    mCoinToss->FlipCoin();

    const int winner = mCoinToss->tossWinnerTeamIndex;
    // If side 1 wins the toss and wants to bat, side 1 - 1 = 0 bowls first. The loop then swaps
    // the roles for the second innings.
    int bowlingTeamIndex = mTeams[winner]->wantsToBowlFirstInning ? winner : 1 - winner;
    innings.clear();
    for (int i = 0; i < SimConstants::inningsPerTeam * teamCount; ++i)
    {
        innings.push_back(std::make_unique<InningState>(*this, i, bowlingTeamIndex));
        innings.back()->battingTeam().battingState = innings.back().get();
        bowlingTeamIndex = 1 - bowlingTeamIndex;
    }
}

void SimData::OnNewInnings()
{
    // Highlights left over from the first innings are not carried into the chase.
    mHighlightsAvailable = 0;
    GetCurrentInning().OnEnter();
    if (!switches.matchTestingRunning)
        OnInningStarted();
    for (const auto& team : mTeams)
        team->OnInningStart();
}

bool SimData::IsInInnings() const
{
    return mState == MatchState::InningFirstHalf || mState == MatchState::InningSecondHalf;
}

void SimData::OnUpdate()
{
    if (!IsInInnings())
        return;
    EarnHighlights();
    // Orders are handled before the innings ticks, so they are in place when the ball is decided.
    orders.Update(*this);
    GetCurrentInning().OnUpdate();
}

// Several ticks can pass on one ball, so the budget grows only when the count of balls left
// differs from the last one seen. With six-ball overs, 2 whole overs and 3 balls make 2 * 6 + 3 =
// 15.
void SimData::EarnHighlights()
{
    const int remaining = GetRemainingBalls() + GetRemainingOvers() * format.ballsPerOver;
    if (std::exchange(mRemainingBalls, remaining) == remaining)
        return;

    if (mState == MatchState::InningFirstHalf)
        mHighlightsAvailable += kFirstInningsHighlight;
    else
        mHighlightsAvailable += remaining <= kFinishBalls ? kFinishHighlight : kChaseHighlight;
}

// Not a plain query: each true answer costs a full highlight. The threshold is only compared, so a
// budget of 0.6 passes a threshold of 0.5 and drops to -0.4, and later balls must earn that back
// first.
bool SimData::HasHighlightAvailable(float threshold)
{
    if (mHighlightsAvailable <= threshold)
        return false;
    mHighlightsAvailable -= 1;
    Debug::Log("Triggered highlight");
    return true;
}

void SimData::CompleteMatch(const StopAt& stop)
{
    while (CompleteMatchStep(stop))
    {
        // Nobody can show a highlight during this call, so waiting for one would never end.
        if (BallState* ball = GetCurrentBall(); ball && ball->requiresHighlight)
        {
            ball->visualsShown = true;
            ball->ClearCalculationsData();
        }
    }
}

// The toss and half time are passed before the stop is checked, and the stop is checked before the
// tick, so the ball to stop at is left undecided. A stop time earlier than `startTime` leaves the
// match in `None`, without a toss.
bool SimData::CompleteMatchStep(const StopAt& stop)
{
    const Skipping skipping(runMode);

    if (mState == MatchState::None && (!stop.time || *stop.time >= startTime))
        SetState(MatchState::CoinFlip);
    if (mState == MatchState::InningFirstHalfFinished)
        SetState(MatchState::InningSecondHalf);
    if (!IsInInnings() || HasReached(stop))
        return false;

    OnUpdate();
    return true;
}

// Either condition is enough. For a stop at innings 0, over 3, ball 2, the position 0/2/2 fails on
// the over, 0/3/1 fails on the ball, and 0/3/2 stops.
bool SimData::HasReached(const StopAt& stop) const
{
    if (stop.time && GetTime() >= *stop.time)
        return true;
    return stop.ball && currentInningIndex() >= stop.ball->inningIndex && currentOverIndex() >= stop.ball->overIndex &&
           currentBallIndex() == stop.ball->ballIndex;
}

void SimData::OnOverComplete()
{
    statistics.OnOverComplete();
    TriggerLiveCommentary(CommentaryGroupType::OverEnd);
}

// Statistics and commentary run while the state still names the innings that ended. Changing the
// state first would make them see the next one, since `SetState` starts a new innings at once when
// `skipMatches` is on.
void SimData::OnInningComplete()
{
    statistics.OnInningComplete();
    TriggerLiveCommentary(CommentaryGroupType::InningEnd);
    if (mState == MatchState::InningSecondHalf)
        SetState(MatchState::Finished);
    else if (mState == MatchState::InningFirstHalf)
        SetState(switches.skipMatches ? MatchState::InningSecondHalf : MatchState::InningFirstHalfFinished);
}

void SimData::TriggerCommentary(CommentaryGroupType group)
{
    if (commentary)
        commentary->TryTrigger(group);
}

void SimData::TriggerLiveCommentary(CommentaryGroupType group)
{
    if (runMode.liveCommentary)
        TriggerCommentary(group);
}

SimTeam* SimData::GetTeam(bool batting) const
{
    if (innings.empty())
        return nullptr;
    return batting ? &GetCurrentInning().battingTeam() : &GetCurrentInning().bowlingTeam();
}

SimTeam* SimData::FindPlayerTeam() const
{
    for (const auto& team : mTeams)
        if (team->isPlayerTeam)
            return team.get();
    return nullptr;
}

SimTeam& SimData::GetPlayerTeam() const
{
    if (SimTeam* team = FindPlayerTeam())
        return *team;
    throw std::logic_error("Neither side of the match is the user's");
}

SimTeam& SimData::GetOpponentTeam() const
{
    return *mTeams[mTeams[0]->isPlayerTeam ? 1 : 0];
}

// Compares addresses, so the argument must be one of this match's own two sides.
SimTeam& SimData::GetOpponentTeam(const SimTeam& team) const
{
    return *mTeams[&team == mTeams[0].get() ? 1 : 0];
}

SimTeam* SimData::GetTeamWithPlayfabID(std::string_view id) const
{
    for (const auto& team : mTeams)
        if (team->team.playfabID == id)
            return team.get();
    return nullptr;
}

// Matches the card by address, so an equal copy of it is not found.
SimPlayer* SimData::TryGetPlayer(const Cricketer& card) const
{
    for (const auto& team : mTeams)
        for (SimPlayer* player : team->players)
            if (player->player.get() == &card)
                return player;
    return nullptr;
}

bool SimData::AllTeamsReady() const
{
    return std::ranges::all_of(mClubs, [](const auto& club) { return club->isReady; });
}

SimTeam* SimData::GetWinner() const
{
    if (mState != MatchState::Finished)
        return nullptr;

    SimTeam& chasers = inningSecondHalf().battingTeam();
    SimTeam& defenders = inningSecondHalf().bowlingTeam();
    // On level runs the chasers' flag settles every case: true if the user chased, false if the
    // user defended or has no side, which leaves the win with the defenders.
    const bool chasersWin = chasers.runs == defenders.runs ? chasers.isPlayerTeam : chasers.runs > defenders.runs;
    return chasersWin ? &chasers : &defenders;
}

SimTeam* SimData::GetLoser() const
{
    const SimTeam* winner = GetWinner();
    return winner ? &GetOpponentTeam(*winner) : nullptr;
}

bool SimData::HasPlayerWon() const
{
    const SimTeam* winner = GetWinner();
    return winner && winner->isPlayerTeam;
}

// Throws when neither side is the user's, as `GetPlayerTeam` does.
int SimData::GetWicketsDifference() const
{
    return GetPlayerTeam().wickets - GetOpponentTeam().wickets;
}

OverState* SimData::GetCurrentOver() const
{
    return innings.empty() ? nullptr : GetCurrentInning().GetCurrentOver();
}

BallState* SimData::GetCurrentBall() const
{
    const OverState* over = GetCurrentOver();
    return over ? &over->GetCurrentBall() : nullptr;
}

int SimData::currentOverIndex() const
{
    const OverState* over = GetCurrentOver();
    return over ? over->index : 0;
}

int SimData::currentBallIndex() const
{
    const BallState* ball = GetCurrentBall();
    return ball ? ball->index : 0;
}

int SimData::GetRemainingOvers() const
{
    return static_cast<int>(static_cast<float>(format.oversPerInning) - GetCurrentInning().GetOversCompletion(true));
}

// With no current over the completion is 0, and a full over is reported. Half of a six-ball over
// leaves (1 - 0.5) * 6 = 3.
int SimData::GetRemainingBalls() const
{
    const OverState* over = GetCurrentInning().GetCurrentOver();
    const float completion = over ? over->GetCompletion(true) : 0;
    return static_cast<int>((1 - completion) * static_cast<float>(format.ballsPerOver));
}

// Relies on the states being declared in the order of play: those before the first innings have no
// innings to ask.
DateTime SimData::GetTime() const
{
    return mState >= MatchState::InningFirstHalf ? GetCurrentInning().GetTime() : startTime;
}

TimeSpan SimData::GetTimePerBall() const
{
    return SimConstants::GetTimePerBall(matchMode);
}

// The pointers belong to the innings and die with them, for instance when a toss clears the list.
std::vector<OverState*> SimData::FindOverStates(const std::function<bool(const OverState&)>& predicate) const
{
    std::vector<OverState*> found;
    for (const auto& inning : innings)
        for (const auto& over : inning->overs)
            if (over && predicate(*over))
                found.push_back(over.get());
    return found;
}

std::vector<BallState*> SimData::FindBallStates(const std::function<bool(const BallState&)>& predicate) const
{
    std::vector<BallState*> found;
    for (const OverState* over : FindOverStates([](const OverState&) { return true; }))
        for (const auto& ball : over->balls)
            if (ball && predicate(*ball))
                found.push_back(ball.get());
    return found;
}

// Walks through every ball of the match on each call, and tells batters apart by address.
int SimData::CountOutcomes(const SimPlayer& batter, Outcome outcome) const
{
    const auto isHis = [&](const BallState& ball) { return ball.outcome == outcome && ball.GetBatter() == &batter; };
    return static_cast<int>(FindBallStates(isHis).size());
}

int SimData::GetPlayerFours(const SimPlayer& player) const
{
    return CountOutcomes(player, Outcome::FourRunsBoundary);
}

int SimData::GetPlayerSixes(const SimPlayer& player) const
{
    return CountOutcomes(player, Outcome::SixRunsBoundary);
}

int SimData::GetPlayerBoundaries(const SimPlayer& player) const
{
    return GetPlayerFours(player) + GetPlayerSixes(player);
}

// Gives 0 for an unknown id as well as for a side that has taken no wicket.
int SimData::GetMaxWicketsPerOver(std::string_view teamId) const
{
    const auto isTheirs = [&](const OverState& over) { return over.inning().bowlingTeam().team.playfabID == teamId; };
    int most = 0;
    for (const OverState* over : FindOverStates(isTheirs))
        most = std::max(most, over->GetTotalWickets());
    return most;
}

// A player with three events waiting needs three calls, since each call takes at most one from
// him.
std::vector<SimPlayerEvent> SimData::GetAllQueuedPlayerEvents()
{
    std::vector<SimPlayerEvent> events;
    for (const auto& team : mTeams)
        for (SimPlayer* player : team->players)
            if (const auto event = player->statistics.events.TryGetNextQueuedEvent())
                events.push_back(*event);
    return events;
}

}
