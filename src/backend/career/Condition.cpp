/*
 * Fitness and focus are kept as sparse rows in two records: a change replaces the card's whole
 * row, and a row that would say nothing is dropped. Recovery is worked out from the time that has
 * passed, not counted down: a row holds the moment at which its next step falls due, and
 * RecoveredBy turns the hours since then into points. Changes to fitness go through ChangeFitness,
 * which also resets the shared timer.
 */
#include "backend/career/Condition.h"

#include "backend/Tuning.h"
#include "backend/career/Career.h"
#include "foundation/util/Collections.h"
#include "foundation/util/FloatMath.h"
#include "model/cards/Cricketer.h"
#include "model/design/DesignData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/TrainingEffect.h"

namespace backend
{

using namespace model;

namespace
{

constexpr std::chrono::hours kRecoveryStep{1};

// Strictly later than the moment, even on the hour: both 14:00 and 14:20 give 15:00. A step that
// falls due at the very moment of a recovery is thus counted once.
DateTime NextRecoveryAfter(DateTime moment)
{
    return std::chrono::floor<std::chrono::hours>(moment) + kRecoveryStep;
}

/// What a tired card has recovered by that moment, since its entry was made.
int RecoveredBy(const PlayerFitnessData& entry, const Cricketer& card, DateTime until)
{
    const DateTime due = FromTicks(entry.fitnessUTC);
    if (due > until)
        return 0;
    // The due moment is itself a step, hence the one added: due at 14:00 and asked at 16:30, that
    // is 2 whole hours and 1, so 3 steps.
    const int64_t steps = (until - due) / kRecoveryStep + 1;
    const float perStep = DesignData::instance()->fitnessRecoveredPerHour;
    // Capped while still a float, so that a long absence cannot give a number too large for an
    // int.
    return FloatMath::RoundToInt(std::min(static_cast<float>(steps) * perStep, static_cast<float>(card.fitnessMax())));
}

int FitnessLostInMatch(const Cricketer& card)
{
    const bool isDurable = card.hasTrait() && card.trait()->type == Trait::Durable;
    const float share = isDurable ? 1 + card.trait()->parameter1 : 1;
    return FloatMath::RoundToInt(DesignData::instance()->fitnessLossPerMatch * share);
}

}

void Condition::Recover(DateTime until)
{
    const auto& timers = mCareer.Read<FitnessUserData>().fitnessTimers;
    if (timers.empty() || FromTicks(timers.front()) > until)
        return;

    // A copy, since ChangeFitness erases and appends rows in the very list that is being walked.
    for (const PlayerFitnessData& tired : std::vector(mCareer.Read<FitnessUserData>().players))
    {
        const auto card = mCareer.cards().Build(tired.uid);
        if (card && FromTicks(tired.fitnessUTC) <= until)
            ChangeFitness(*card, RecoveredBy(tired, *card, until), until);
    }
    ResetTimer();
}

int Condition::FitnessAt(const Cricketer& card, DateTime moment) const
{
    return FitnessAt(mCareer.Read<FitnessUserData>(), card, moment);
}

int Condition::FitnessAt(const FitnessUserData& record, const Cricketer& card, DateTime moment)
{
    const PlayerFitnessData entry = record.GetFitnessData(card);
    return std::clamp(entry.fitnessNum + RecoveredBy(entry, card, moment), 0, card.fitnessMax());
}

void Condition::AfterMatch(std::span<const std::string> uids, DateTime when)
{
    // Must come first: ChangeFitness moves the due moment past the match, and steps not yet
    // applied would be lost with it.
    Recover(when);
    for (const std::string& uid : uids)
        if (const auto card = mCareer.cards().Build(uid))
        {
            ChangeFitness(*card, -FitnessLostInMatch(*card), when);
            ChangeFocus(uid, -tuning::kFocusSpentPerMatch);
        }
}

int Condition::FitnessOf(const Cricketer& card) const
{
    return mCareer.Read<FitnessUserData>().GetFitnessData(card).fitnessNum;
}

void Condition::ChangeFitness(const Cricketer& card, int change, DateTime when)
{
    FitnessUserData& record = mCareer.Edit<FitnessUserData>();
    PlayerFitnessData entry = record.GetFitnessData(card);
    entry.fitnessNum = std::clamp(entry.fitnessNum + change, 0, card.fitnessMax());
    entry.fitnessUTC = std::max(entry.fitnessUTC, ToTicks(NextRecoveryAfter(when)));

    std::erase_if(record.players, [&](const PlayerFitnessData& row) { return row.uid == card.uid; });
    if (entry.fitnessNum < card.fitnessMax())
        record.players.push_back(entry);
    ResetTimer();
}

void Condition::ResetTimer()
{
    FitnessUserData& record = mCareer.Edit<FitnessUserData>();
    record.fitnessTimers.clear();
    if (!record.players.empty())
        record.fitnessTimers = {std::ranges::min(Select(record.players, &PlayerFitnessData::fitnessUTC))};
}

int Condition::ChangeFocus(const std::string& uid, int change)
{
    TrainingUserData& record = mCareer.Edit<TrainingUserData>();
    const int before = record.GetFocusData(uid).focus;
    const int after = std::clamp(before + change, 0, kMaxFocus);

    std::erase_if(record.focusData, [&](const PlayerFocusData& row) { return row.uid == uid; });
    if (after > 0)
        record.focusData.push_back({uid, after});
    // What the clamp let through: a focus of 3 changed by -5 ends at 0 and gives -3.
    return after - before;
}

}
