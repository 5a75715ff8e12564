#pragma once

#include "foundation/util/TimedJob.h"
#include "model/databases/NotificationTypes.h"
#include "model/save/TrainingLength.h"

#include <string>
#include <vector>

namespace model
{

struct DesignData;
struct TrainingSession;

ENUM(TrainingState, None, InProgress, Completed, Count);

/// One cricketer's training session, from its start until it is collected.
struct TrainingJob : TimedJob
{
    TrainingLength length = TrainingLength::Short;
    /// The card's uid.
    std::string playerID;

    DERIVED_RECORD(TrainingJob, TimedJob, length, playerID);

    Notification GetNotificationType() const { return Notification::TrainingCompleted; }
    /// The seconds that one advert takes off: a fifth of the session.
    int GetAdReductionTime() const;
    TrainingState State(DateTime now) const;
    /// Null for a length that the design data does not offer.
    const TrainingSession* GetSession(const DesignData& design) const;
};

struct PlayerFocusData
{
    std::string uid;
    int focus = 0;

    RECORD(PlayerFocusData, uid, focus);
};

/// Who is in training, and the focus that training has given.
struct TrainingUserData
{
    using PlayerFocusData = model::PlayerFocusData;

    std::vector<TrainingJob> trainingJobs;
    std::vector<PlayerFocusData> focusData;

    RECORD(TrainingUserData, trainingJobs, focusData);

    /// Null for a card that is not in training.
    const TrainingJob* FindJob(std::string_view cardUID) const;
    bool IsCricketerTraining(std::string_view cardUID) const { return FindJob(cardUID) != nullptr; }
    /// A card without an entry has no focus.
    PlayerFocusData GetFocusData(std::string_view cardUID) const;
};

}
