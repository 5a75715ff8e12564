/*
 * Builds one cricketer for a match from a card and the side he plays for, and shortens his name
 * for display. The constructor settles fitness and focus first, from the club's records or by
 * drawing them, and turns both into stat additions through the balance data. The stats draw last,
 * because their range depends on the fitness. With a match, the draws come from its shared
 * generator, so adding or moving one changes what later draws yield.
 */
#include "engine/match/SimPlayer.h"

#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "engine/match/SimData.h"
#include "foundation/text/Words.h"
#include "model/save/TrainingUserData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/Team.h"
#include "platform/core/Unicode.h"

#include <algorithm>

namespace engine
{

using namespace model;

namespace
{

// A computer's player is fully fit half of the time, and otherwise nearly so.
constexpr float kFullFitness = 100;
constexpr float kLowestDrawnFitness = 80;
constexpr float kLowestFitFitness = 90;
constexpr int kMostMatchesPlayed = 100;

/// The user's players come as they are. The computer's have their fitness and focus drawn.
bool ComesFromRecords(const SimTeam& side)
{
    const SimData* match = side.match();
    return side.isPlayerTeam || (match && (match->switches.mirrorMatch || match->switches.testingSimulator));
}

// A match's cards are copies that nobody owns, and so know of no tiredness or training. The club's records do.

SimPlayerFitness RecordedFitness(const Cricketer& card, const Team& club)
{
    const auto& record = club.fitnessUserData();
    const PlayerFitnessData entry = record ? record->GetFitnessData(card) : FitnessUserData::FullFitness(card);
    // A recorded state outside Fit to Exhausted is pulled to the nearer end, because the state
    // later picks an entry in the balance table.
    return {.fitnessState = std::clamp(entry.fitness(), Fitness::Fit, Fitness::Exhausted),
            .fitness = static_cast<float>(entry.fitnessNum)};
}

int RecordedFocus(const Cricketer& card, const Team& club)
{
    const auto& record = club.trainingUserData();
    return record ? record->GetFocusData(card.uid).focus : 0;
}

SimPlayerFitness DrawFitness(FastRandom& random)
{
    const float fitness = random.CoinFlip() ? kFullFitness : random.RangeFloat(kLowestDrawnFitness, kFullFitness);
    // A draw of 87 gives Normal, one of 93 gives Fit.
    return {.fitnessState = fitness >= kLowestFitFitness ? Fitness::Fit : Fitness::Normal, .fitness = fitness};
}

}

SimPlayer::SimPlayer(CricketerPtr card, SimTeam& side) : team(side), player(std::move(card))
{
    const auto& balance = DesignSimBalanceData::instance();
    SimData* match = side.match();
    const bool fromRecords = ComesFromRecords(side);

    std::optional<FastRandom> fallback;
    const auto random = [&]() -> FastRandom& { return match ? match->random() : fallback.emplace(0); };

    // Drawn from a generator of its own, so the match's sequence does not advance and its players
    // all get the same number.
    if (match)
        statistics.matchesPlayed = FastRandom(0).RangeInt(0, kMostMatchesPlayed);

    if (fromRecords)
        fitness = RecordedFitness(*player, side.team);
    else if (match)
        fitness = DrawFitness(random());
    // This has to follow the branches, since either one replaces the whole struct and would put
    // the value back to 0.
    fitness.fitnessStatValue = Fix(balance.player_fitness_stat_add_value[fitness.fitnessState]);

    focus.focus = fromRecords ? RecordedFocus(*player, side.team) : balance.GetBotFocusValue(random().NextFloat01());
    focus.focusStatValue = Fix(balance.GetPlayerFocusValue(focus.focus));

    stats.SetupSimStats(random());
    stats.ResetPlayerOutChance();
}

std::string SimPlayer::GetName(bool getFirstName) const
{
    const std::string fullName = name();
    const auto words = Split(fullName, ' ');
    // A single word is returned whole for both kinds of name. Words past the second are dropped:
    // "Ann Lee Moss" gives "A. Lee".
    if (words.size() < 2)
        return fullName;
    if (getFirstName)
        return std::string(words[0]);
    return Utf16Prefix(words[0], 1) + ". " + std::string(words[1]);
}

}
