/*
 * Works out what a training job saves and how far along it is, and looks cards up among the jobs
 * and the focus entries. Both lookups scan by uid, but a miss gives null for a job and a fresh
 * entry for focus.
 */
#include "model/save/TrainingUserData.h"

#include "foundation/util/FloatMath.h"
#include "model/design/DesignData.h"

namespace model
{

int TrainingJob::GetAdReductionTime() const
{
    constexpr float kShareOfSession = 0.2f;
    // Any fraction of a second is dropped. A session of 8 hours has 28800 seconds, so an advert
    // takes off 5760.
    return FloatMath::TruncateToInt(timeToCompleteInHours * 60 * 60 * kShareOfSession);
}

TrainingState TrainingJob::State(DateTime now) const
{
    // Completion is asked first, because a job that is over has also started and would otherwise
    // count as in progress.
    if (IsComplete(now))
        return TrainingState::Completed;
    return HasStarted() ? TrainingState::InProgress : TrainingState::None;
}

const TrainingSession* TrainingJob::GetSession(const DesignData& design) const
{
    return design.GetTrainingSession(length);
}

const TrainingJob* TrainingUserData::FindJob(std::string_view cardUID) const
{
    const auto found = std::ranges::find(trainingJobs, cardUID, &TrainingJob::playerID);
    // An empty uid finds nothing, even if some job has an empty `playerID`. The pointer leads into
    // `trainingJobs`, so it must not be kept across a change to that list.
    return found != trainingJobs.end() && !cardUID.empty() ? &*found : nullptr;
}

PlayerFocusData TrainingUserData::GetFocusData(std::string_view cardUID) const
{
    const auto found = std::ranges::find(focusData, cardUID, &PlayerFocusData::uid);
    // The caller gets a copy, so changing it leaves `focusData` as it was.
    return found != focusData.end() ? *found : PlayerFocusData{std::string(cardUID)};
}

}
