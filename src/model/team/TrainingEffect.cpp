/*
 * Starts from the session's own figures and lets the card's trait alter at most one of them.
 */
#include "model/team/TrainingEffect.h"

#include "model/cards/Cricketer.h"
#include "model/design/DesignDataRows.h"

namespace model
{

TrainingEffect::TrainingEffect(const TrainingSession& session, const Cricketer& card)
    : hours(static_cast<float>(session.durationHours)), focusGained(session.focusGained),
      fitnessCost(session.fitnessCost)
{
    const TraitData* trait = card.trait();
    if (!trait)
        return;
    // The parameter is a share of the time: 0.5 would turn 4 hours into 6.
    if (trait->type == Trait::PowerLifter)
        hours *= 1 + trait->parameter1;
    else if (trait->type == Trait::GymBunny)
        focusGained += trait->GetTraitBonus();
    else if (trait->type == Trait::Flexible)
        fitnessCost += trait->GetTraitBonus();
}

bool HasRoomForSession(int focus, const TrainingSession& session)
{
    // At a focus of 4 a gain of 1 fits exactly, and a gain of 2 does not.
    return focus + session.focusGained <= kMaxFocus;
}

}
