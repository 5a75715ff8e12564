/*
 * Runs one side through a match: it creates the players, decides who bats and bowls next, books
 * every ball and places the field. The constructor with a match fills the eleven; SetupBatters and
 * SetupBowler must then choose the first men before a ball can be booked. A ball goes to the
 * batting side through ApplyBattingOutcome and to the bowling side through ApplyBowlerOutcome, and
 * OnOverComplete then picks the next bowler. The list of players doubles as the batting queue, so
 * its order changes during the match, while the club's orders are read but not altered here.
 */
#include "engine/match/SimTeam.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "model/databases/Databases.h"
#include "model/save/QuickMatchUserData.h"
#include "model/team/FieldingSetupDatabase.h"
#include "model/team/Team.h"

#include <algorithm>

namespace engine
{

using namespace model;

namespace
{

constexpr TextId kRunOutText = MainText(364);
/// What a wicket is worth against the runs conceded, in picking the top bowler.
constexpr int kWicketWorthInRuns = 10;
// The computer thinks again after this many balls have gone by.
constexpr int kMinBallsBetweenThoughts = 1;
constexpr int kMaxBallsBetweenThoughts = 4;

CricketerPtr CardAt(const CricketerList& cards, size_t position)
{
    return position < cards.size() ? cards[position] : nullptr;
}

/// The place of the player's card in an order; the order's length when it is missing.
size_t PlaceIn(const CricketerList& order, const SimPlayer* player)
{
    return std::ranges::find(order, player->player) - order.begin();
}

// The sort is stable, so players whom the order does not name share the last place and keep their
// present sequence there.
SimPlayerList OrderList(SimPlayerList players, const CricketerList& order)
{
    std::ranges::stable_sort(players, {}, [&](const SimPlayer* player) { return PlaceIn(order, player); });
    return players;
}

/// The players named from that place of the order on, once for each time that they are named, and then all others.
/// An order that has run out names nobody.
SimPlayerList OrderListFrom(const SimPlayerList& players, const CricketerList& order, size_t startIndex)
{
    // The start is capped because a subspan that begins past the end is undefined.
    const auto named = std::span(order).subspan(std::min(startIndex, order.size()));
    SimPlayerList ordered;
    for (const CricketerPtr& card : named)
        if (const auto found = std::ranges::find(players, card, &SimPlayer::player); found != players.end())
            ordered.push_back(*found);
    // Players named before the starting place count as unnamed here and come back at the end: the
    // order A, B, C, D from place 2 gives C, D, A, B.
    for (SimPlayer* player : players)
        if (std::ranges::find(named, player->player) == named.end())
            ordered.push_back(player);
    return ordered;
}

bool IsWicketKeeper(const SimPlayer* player)
{
    return player->data().position == Position::WicketKeeper;
}

std::string ShortNameOf(const SimPlayer* player)
{
    return player ? player->GetName(false) : std::string();
}

/// For a user who is new to quick matches, or keeps losing them. It reaches league matches too.
float GetUserBoost(const Team& club, const DesignSimBalanceData& balance)
{
    const auto& record = club.quickMatchUserData();
    if (!record)
        return 1;

    // The two boosts do not add up. The protection against losing streaks is looked at only if the
    // first left the boost at 1.
    float boost = 1;
    if (balance.quickMatchStartBoostEnabled && record->totalMatches <= balance.quickMatchStartBoostTotalMatches)
        boost = balance.quickMatchStartBoostAllStats01;
    if (boost == 1 && balance.quickMatchRNGProtectionEnabled &&
        record->lossesInRow >= balance.quickMatchRNGProtectionLossesInARow_EqualOrGreaterThan)
        boost = balance.quickMatchRNGProtectionBoostAllStats01;
    return boost;
}

float DrawRatingBoost(const SimTeam& side, SimData& match, const DesignSimBalanceData& balance)
{
    // Positive when this side is the stronger one.
    const float difference = side.team.GetOverall() - match.GetOpponentTeam(side).team.GetOverall();
    // The first row that fits decides, and both its bounds are inclusive. Ratings of 82 against 75
    // fit a row from 5 to 10; a multiplier of 1.05 with a variation of -0.02 to 0.02 then gives
    // 1.03 to 1.07. A row for the user alone is passed over for the computer's side. Without a
    // fitting row nothing is drawn.
    for (const MatchBoostEntry& row : balance.matchBoostTeamOVR_Table)
    {
        const bool isInRange = static_cast<float>(row.teamOVRDiff_GreaterOrEqualTo_Min_Value) <= difference &&
                               difference <= static_cast<float>(row.teamOVRDiff_SmallerOrEqualTo_Max_Value);
        if (isInRange && (!row.playerTeamOnly || side.isPlayerTeam))
            return row.statMultiplier + match.random().RangeFloatInclusive(row.statMultiplierMinRandomVariation,
                                                                           row.statMultiplierMaxRandomVariation);
    }
    return 1;
}

bool IsBye(Outcome outcome)
{
    return outcome == Outcome::Bye || outcome == Outcome::LegBye;
}

bool EndsOver(const BallState& ball, const OverState& over)
{
    // A wide or a no-ball does not end an over, even while the over reports itself complete.
    return over.IsComplete() && !ball.IsIleggalBall();
}

}

SimTeam::SimTeam(Team& club) : team(club), isPlayerTeam(club.isPlayerTeam) {}

// The match is set before the body runs, because every SimPlayer reads it from the side and draws
// on its generator while being built. The order of the loop is therefore also the order of the
// draws.
SimTeam::SimTeam(Team& club, SimData& match) : team(club), isPlayerTeam(club.isPlayerTeam), mMatch(&match)
{
    for (int i = 0; i < Team::startingElevenCount; ++i)
    {
        // A place that the batting order leaves empty is filled from the same place among the
        // starters. If that is empty too, the side is a man short and his shirt number stays
        // unused.
        CricketerPtr card = CardAt(team.squadManager.battingOrder(), i);
        if (!card)
            card = CardAt(team.squadManager.starters(), i);
        if (card)
            AddPlayer(std::move(card), i + 1);
    }
    strategy.Setup(team, team.isHomeTeam ? 0 : 1);
}

void SimTeam::AddPlayer(CricketerPtr card, int shirtNumber)
{
    // Each player has an allocation of his own, so the plain pointers in the lists and histories,
    // and the reference that his stats hold to him, stay valid as the eleven grows.
    SimPlayer& player = *mEleven.emplace_back(std::make_unique<SimPlayer>(std::move(card), *this));
    player.shirtNumber = shirtNumber;
    Debug::LogFormat("Sim Player - {} - {} - {}", player.name(), shirtNumber - 1, team.playfabID);
    players.push_back(&player);
    // The player must already be in the list, or IndexOf would give -1.
    player.strategy.Setup(IndexOf(&player));
}

std::string SimTeam::name() const
{
    return team.name();
}

Color SimTeam::GetColor() const
{
    // Without a match, or without a user's side in it, the club is compared with itself.
    const SimTeam* user = mMatch ? mMatch->FindPlayerTeam() : nullptr;
    return team.GetTeamColor(user ? user->team : team);
}

float SimTeam::GetSquadOverall() const
{
    return static_cast<float>(team.squadManager.GetStartingElevenRating());
}

float SimTeam::GetTeamAverageOVR01() const
{
    float sum = 0;
    for (const SimPlayer* player : players)
        sum += player->data().ovr01;
    // An empty side gives 0 instead of dividing by zero.
    return players.empty() ? 0 : sum / static_cast<float>(players.size());
}

bool SimTeam::IsBatting() const
{
    return mMatch && mMatch->GetTeam(true) == this;
}

// A side gets one boost at most: the rating table is consulted only if the user's boost came out
// as exactly 1. The result is written to every player, even when it is 1, and GetSimStat
// multiplies by it.
void SimTeam::TryApplyTeamBoosts()
{
    const auto& balance = DesignSimBalanceData::instance();
    float boost = 1;
    if (mMatch->switches.usePlayerTeamBoosts && isPlayerTeam)
        boost = GetUserBoost(team, balance);
    if (mMatch->switches.useTeamBoosts && balance.matchBoostTeamOVRGameModeEnabled[mMatch->matchMode] && boost == 1)
        boost = DrawRatingBoost(*this, *mMatch, balance);

    for (SimPlayer* player : players)
        player->stats.simStatBoostMultiplier = boost;
}

void SimTeam::SetupBatters()
{
    // Here, unlike on the scorecard, a stand-in whom the order does not name goes in first.
    const CricketerList& order = team.squadManager.battingOrder();
    players = OrderList(players, order);
    std::ranges::stable_partition(players,
                                  [&](const SimPlayer* player) { return PlaceIn(order, player) == order.size(); });

    // Throws `std::out_of_range` for a side of fewer than two.
    currentBatters = {players.at(0), players.at(1)};
    battersHistory.insert(battersHistory.end(), currentBatters.begin(), currentBatters.end());
    mCurrentBatterIndex = 0;
    // Everyone before this index has been sent in; the man at it is due next.
    mNextBatterIndex = 2;
}

void SimTeam::SetupBowler()
{
    // The keeper has to be settled first, since GetEligibleBowlers leaves him out by this pointer.
    wicketKeeper = &GetWicketKeeper();
    SelectNextBowler(*GetEligibleBowlers(0).at(0));
}

void SimTeam::ResetPlayerStatsMultiplier()
{
    for (SimPlayer* player : players)
        player->stats.simStatMultiplier = 1;
}

void SimTeam::SetPlayerStatsMultiplierBasedOnTeamOVRDifference(float a, float b)
{
    const auto& balance = DesignSimBalanceData::instance();
    int band = 0;
    // The last row that the difference exceeds wins, so the rows have to rise. With rows at 0.05
    // for band 1 and 0.1 for band 2, a difference of 0.12 passes both and ends in band 2. The sign
    // is dropped, so the caller decides which side this applies to.
    for (const TeamOVRStatBandEntry& row : balance.teamOVRBandDifference)
        if (std::abs(a - b) > row.ovr01DiffGreaterThan)
            band = row.rarityBand;

    for (SimPlayer* player : players)
        player->stats.simStatMultiplier = balance.teamOVRStatMultiplier[player->stats.simRarity].values.at(band);
}

void SimTeam::OnInningStart()
{
    // Clears what CheckPlayerOutChance has built up ball by ball.
    for (SimPlayer* player : players)
        player->stats.ResetPlayerOutChance();
}

// Books a ball for the batting side, then moves the strike or sends in the next man. It has to run
// before the other side changes its bowler, because a dismissal names that side's current bowler.
void SimTeam::ApplyBattingOutcome(const BallState& ball, const OverState& over)
{
    runs += ball.runs;
    wickets += ball.wickets;
    extraRuns += ball.extraRuns;

    // Held from before the strike moves, so that the runs and the dismissal go to the man who
    // faced the ball.
    SimPlayer& striker = *currentBatter();
    // Byes and the runs of wides and no-balls count for the side and the partnership, but not for
    // the striker.
    if (!IsBye(ball.outcome) && !ball.IsIleggalBall())
    {
        striker.statistics.runs += ball.runs;
        ++striker.statistics.ballsFaced;
        if (!mMatch->switches.matchTestingRunning)
            striker.statistics.runHistory.push_back(ball.runs);
    }

    // The end of an over and an odd number of runs each turn the strike, and together they cancel
    // out. A single off the last ball keeps the same man facing, while two runs off it bring his
    // partner on strike.
    const bool endsOver = EndsOver(ball, over);
    for (SimPlayer* batter : currentBatters)
    {
        ++batter->statistics.ballsPlayedOnField;
        batter->statistics.runsWithCurrentPartner += ball.runs;
        batter->statistics.oversBatted += endsOver;
    }

    // The run of a wide or a no-ball turns the strike over like any other.
    const bool changesStrike = endsOver != (ball.runs % 2 == 1);
    if (ball.wickets == 0)
    {
        if (changesStrike)
            mCurrentBatterIndex = 1 - mCurrentBatterIndex;
        return;
    }

    // The turn waits until the new man is in, because he takes the place that the current index
    // marks. Turning now would make him replace the partner who is not out.
    mSwapAfterPlayerSelection |= changesStrike;
    RecordDismissal(striker, ball);
    // With nobody left to come in, the pair stays as it is and a waiting turn stays pending.
    if (mNextBatterIndex < std::ssize(players))
        SelectNextBatter(*players[mNextBatterIndex]);
    // A wicket ends the partnership, including the runs just added for this ball.
    for (SimPlayer* batter : currentBatters)
        batter->statistics.runsWithCurrentPartner = 0;
}

void SimTeam::RecordDismissal(SimPlayer& batter, const BallState& ball)
{
    SimPlayerStatistics& figures = batter.statistics;
    figures.lostWicket = true;
    figures.wicketReason = ball.outcome;
    // Test runs keep only the fact and the kind of the dismissal. The texts are left out, and so
    // are the catches, run-outs and stumpings credited below.
    if (mMatch->switches.matchTestingRunning)
        return;

    // Adds one to the given count and returns the short name for the text. With no player to
    // credit, nothing is counted and the name is empty.
    const auto credit = [](SimPlayer* player, int SimPlayerStatistics::*count) {
        if (player)
            ++(player->statistics.*count);
        return ShortNameOf(player);
    };
    switch (ball.outcome)
    {
    case Outcome::WicketCaught:
        figures.reasonOut = "c " + credit(ball.GetFielder(), &SimPlayerStatistics::catches);
        break;
    case Outcome::WicketLBW:
        figures.reasonOut = "lbw";
        break;
    case Outcome::WicketRunOut:
        figures.reasonOut =
            Localisation::Localise(kRunOutText) + " (" + credit(ball.GetFielder(), &SimPlayerStatistics::runOuts) + ")";
        break;
    case Outcome::WicketStumped:
        figures.reasonOut = "st (" + credit(ball.GetWicketKeeper(), &SimPlayerStatistics::stumpings) + ")";
        break;
    default:
        break;
    }
    figures.bowlerWhenOut = "b " + ShortNameOf(mMatch->GetOpponentTeam(*this).currentBowler);
}

// Needs the bowler and keeper that SetupBowler chooses. Extras of every kind count as a ball kept
// by the keeper, but wides and no-balls do not count as balls bowled.
void SimTeam::ApplyBowlerOutcome(const BallState& ball, const OverState& over)
{
    const bool keepsHistory = !mMatch->switches.matchTestingRunning;
    SimPlayerStatistics& figures = currentBowler->statistics;

    ++wicketKeeper->statistics.wicketsKept;
    if (!ball.IsIleggalBall())
        ++figures.ballsBowled;

    // A run-out is not the bowler's wicket: it neither lengthens nor breaks his run of wickets in
    // successive balls.
    if (ball.outcome != Outcome::WicketRunOut)
    {
        figures.wicketsTaken += ball.wickets;
        // Any other ball without a wicket starts the run again from 0.
        figures.wicketsTakenSequentially = ball.wickets > 0 ? figures.wicketsTakenSequentially + ball.wickets : 0;
        if (keepsHistory)
            figures.wicketsTakenHistory[over.index] += ball.wickets;
    }
    if (!IsBye(ball.outcome))
    {
        figures.runsConceded += ball.runs;
        if (keepsHistory)
            figures.runsConcededHistory[over.index] += ball.runs;
    }
    if (keepsHistory)
    {
        // Filed under the bowler's own count of overs, so it must come before that count goes up
        // below. The two histories above go by the over of the innings instead.
        figures.bowlResults[figures.oversBowled].push_back(ball.outcome);
        figures.CalculateOversBowled();
    }
    if (EndsOver(ball, over))
    {
        ++figures.oversBowled;
        figures.currentOverLegalBallsBowled = 0;
        // The comparison adds 1 for an over without runs and 0 otherwise.
        figures.maidenOvers += over.GetTotalRuns() == 0;
    }
}

void SimTeam::OnBallComplete(bool isBatting)
{
    if (isBatting)
        ++balls;
    UpdateAI();
}

void SimTeam::UpdateAI()
{
    const MatchSwitches& switches = mMatch->switches;
    if (!switches.useAI)
        return;

    // Counts down for the user's side too. If he starts to skip after the count has run out, the
    // computer thinks at the very next ball.
    --mAiTick;
    const bool isRunByComputer = !isPlayerTeam || (mMatch->runMode.skipMatch && switches.useAIForPlayer);
    if (!isRunByComputer || mAiTick >= 0)
        return;

    // The count is lowered before it is tested, and thinking waits until it is below 0. After a
    // draw of 2 the next two balls pass, and the third brings a new thought.
    mAiTick = mMatch->random().RangeInt(kMinBallsBetweenThoughts, kMaxBallsBetweenThoughts);
    strategy.UpdateAI(*mMatch);
}

void SimTeam::OnOverComplete(int overIndex, bool inningComplete)
{
    Debug::LogFormat("OnOverComplete:{}", overIndex);
    // Only the bowling side acts, and not after the last over of an innings. `at` throws if nobody
    // may bowl.
    if (!IsBatting() && !inningComplete)
        SelectNextBowler(*GetEligibleBowlers(overIndex + 1).at(0));
}

void SimTeam::SelectNextBowler(SimPlayer& bowler)
{
    currentBowler = &bowler;
    bowlerHistory.push_back(&bowler);
}

void SimTeam::SelectNextBatter(SimPlayer& batter)
{
    // Checked before anything changes, so a refused choice leaves the order and the pair as they
    // were.
    if (std::ranges::find(battersHistory, &batter) != battersHistory.end())
        throw std::logic_error("Player already batted.");

    // Whoever was due next goes to the end of the order.
    if (SimPlayer* displaced = players.at(mNextBatterIndex); displaced != &batter)
    {
        // From A, B, C, D, E with C due, choosing E gives A, B, E, D, C. Those who have batted
        // stand before the index, so taking out a later man does not shift the place that is due.
        std::erase(players, &batter);
        players.at(mNextBatterIndex) = &batter;
        players.push_back(displaced);
    }

    currentBatters[mCurrentBatterIndex] = &batter;
    battersHistory.push_back(&batter);
    ++mNextBatterIndex;
    // Carries out the turn that ApplyBattingOutcome put off, and clears it so that it happens
    // once.
    if (std::exchange(mSwapAfterPlayerSelection, false))
        mCurrentBatterIndex = 1 - mCurrentBatterIndex;
}

int SimTeam::IndexOf(const SimPlayer* player) const
{
    const auto found = std::ranges::find(players, player);
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

SimPlayer& SimTeam::GetWicketKeeper() const
{
    const auto found = std::ranges::find_if(players, IsWicketKeeper);
    // Without a keeper by position the last man in the list keeps. The list is reordered as
    // batters are chosen, so that man can change. An empty side throws.
    return found != players.end() ? **found : *players.at(players.size() - 1);
}

// Lists the candidates with the planned bowler of that over first. When he may not bowl, the next
// name in the order moves up, and players whom the rest of the order does not name follow as a
// reserve.
SimPlayerList SimTeam::GetEligibleBowlers(int overIndex) const
{
    SimPlayerList bowlers = OrderListFrom(players, team.squadManager.bowlingOrder(), overIndex);
    std::erase_if(bowlers, [this](const SimPlayer* player) {
        // A bowler who has been chosen but has not bowled a ball yet may still be chosen again.
        const bool hasJustBowled = player == currentBowler && player->statistics.ballsBowled > 0;
        return player == wicketKeeper || hasJustBowled ||
               player->statistics.oversBowled >= mMatch->format.maxBowlsOversPerPlayer;
    });
    return bowlers;
}

SimPlayerList SimTeam::GetBattersOrdered() const
{
    return OrderList(players, team.squadManager.battingOrder());
}

SimPlayerList SimTeam::GetBowlersOrdered() const
{
    SimPlayerList bowlers = OrderList(players, team.squadManager.bowlingOrder());
    // GetWicketKeeper throws on an empty list.
    if (!bowlers.empty())
        std::erase(bowlers, &GetWicketKeeper());
    return bowlers;
}

const model::FieldingSetupDatabaseEntry& SimTeam::GetFieldingLayout(bool isPowerPlay) const
{
    const auto& layouts = model::Databases::instance().fieldingSetupDatabase();
    const auto playstyle = isPowerPlay ? model::Playstyle::Powerplay : model::Playstyle::Guardplay;
    // Looked up among the layouts of the wanted kind, by the one that the strategy has active.
    if (const auto* chosen = layouts.GetEntry(playstyle, isPowerPlay ? strategy.currentData.activePowerplay
                                                                     : strategy.currentData.activeGuardplay))
        return *chosen;
    // A club may have saved a layout that the game no longer has.
    return (isPowerPlay ? layouts.powerplayEntries : layouts.guardplayEntries).at(0);
}

const std::vector<model::FieldData>& SimTeam::GetFieldPlaces(bool isPowerPlay) const
{
    const model::FieldingSetupDatabaseEntry& layout = GetFieldingLayout(isPowerPlay);
    const auto& field =
        isPowerPlay ? strategy.currentData.powerPlayFieldingData : strategy.currentData.guardplayFieldingData;
    return field ? field->PlacesIn(layout) : layout.fieldData;
}

// Gives the saved order its say first, then fills the open places with the remaining fielders in
// list order. If P, Q and R field and the saved order names only P, for the second place, the
// result is Q, P, R.
SimPlayerList SimTeam::GetFieldersOrdered(bool isPowerPlayActive) const
{
    SimPlayerList unplaced = players;
    std::erase_if(unplaced,
                  [this](const SimPlayer* player) { return player == currentBowler || player == wicketKeeper; });
    SimPlayerList slots(unplaced.size());

    const auto& layout =
        isPowerPlayActive ? strategy.currentData.powerPlayFieldingData : strategy.currentData.guardplayFieldingData;
    // A missing layout ends the loop before its order is read. Names beyond the number of fielders
    // are ignored.
    for (size_t i = 0; layout && i < std::min(slots.size(), layout->order.size()); ++i)
    {
        const auto named = std::ranges::find(unplaced, layout->order[i], &SimPlayer::uid);
        // The place stays open for an empty name, for someone who is not fielding, and for a
        // player already placed.
        if (layout->order[i].empty() || named == unplaced.end())
            continue;
        slots[i] = *named;
        unplaced.erase(named);
    }

    // Each fielder placed above left the list as he took a slot, so exactly as many remain as
    // there are open slots.
    auto next = unplaced.begin();
    for (SimPlayer*& slot : slots)
        if (!slot)
            slot = *next++;
    return slots;
}

std::string SimTeam::GetMatchResult() const
{
    const int legalBalls = battingState ? battingState->GetBallsPlayed(true) : 0;
    // Gives "187 all out (112)" once the wickets are gone, and otherwise "165-4 (120)".
    if (mMatch && wickets >= mMatch->format.wicketsPerInning)
        return fmt::format("{} all out ({})", runs, legalBalls);
    return fmt::format("{}-{} ({})", runs, wickets, legalBalls);
}

std::string SimTeam::GetOversForUI() const
{
    if (!battingState)
        return {};
    if (mMatch->state() != MatchState::Finished)
        return battingState->GetOversForUI();
    // Here `overs` includes the one under way at the end: 18 overs with 3 balls in the last give
    // "17.3", and with a full last over "18".
    if (lastOverBalls >= mMatch->format.ballsPerOver)
        return std::to_string(overs);
    return fmt::format("{}.{}", std::max(overs - 1, 0), lastOverBalls);
}

float SimTeam::averageRunRatePerOver() const
{
    const float oversFaced = battingState ? battingState->GetOversCompletion(true) : 0;
    // Before any part of an over has been bowled the rate is 0, which avoids dividing by zero.
    return oversFaced == 0 ? 0 : static_cast<float>(runs) / oversFaced;
}

SimPlayer* SimTeam::GetTopBatter() const
{
    if (players.empty())
        return nullptr;
    // On equal runs the first in the list is taken.
    return *std::ranges::max_element(players, {}, [](const SimPlayer* player) { return player->statistics.runs; });
}

SimPlayer* SimTeam::GetTopBowler() const
{
    // Three wickets for 24 runs score 6 and beat one wicket for 5 runs, which scores 5. On equal
    // scores the earlier player stays.
    const auto scoreOf = [](const SimPlayer* player) {
        return player->statistics.wicketsTaken * kWicketWorthInRuns - player->statistics.runsConceded;
    };
    SimPlayer* best = nullptr;
    for (SimPlayer* player : players)
        if (!best || (!IsWicketKeeper(player) && scoreOf(player) > scoreOf(best)))
            best = player;
    return best;
}

int SimTeam::GetTeamBoundaries() const
{
    int sum = 0;
    for (const SimPlayer* player : players)
        sum += mMatch->GetPlayerBoundaries(*player);
    return sum;
}

int SimTeam::CountPlayerEvents(SimPlayerEvent::Type type) const
{
    int sum = 0;
    for (const SimPlayer* player : players)
        sum += player->statistics.events.GetEventCount(type);
    return sum;
}

}
