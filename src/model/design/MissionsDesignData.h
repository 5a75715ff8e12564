#pragma once

#include "model/design/ChallengeRows.h"
#include "model/design/TimedEvent.h"
#include "platform/core/Version.h"

namespace model
{

using MissionSubEventData = TimedSubEventData;
using MissionUpsell = TradeChallengeUpsell;
using DisabledMission = DisabledDatabaseEntry;
using MissionReward = DatabaseEntryReward;

struct MissionEvent : TimedEvent
{
    std::vector<MissionSubEventData> missions;
    MissionUpsell upsell;

    std::optional<MissionSubEventData> GetChallengeTime(int missionID) const;

    DERIVED_RECORD(MissionEvent, TimedEvent, missions, upsell);
};

/// A schedule of missions, shaped like that of the trade challenges. It is no title-data block: the client never
/// fetches it, and shows the missions of the mission database.
struct MissionsDesignData
{
    MissionsDesignData();

    std::vector<int> alwaysActiveMissions = {0, 14};
    std::vector<MissionEvent> missionEvents;
    std::vector<DisabledMission> disabledMissions;
    std::vector<MissionReward> missionRewards;

    /// Unlike a challenge, a mission is switched off for one full application version.
    bool IsDisabled(int missionID, std::string_view applicationVersion = ApplicationVersion()) const;

    RECORD(MissionsDesignData, alwaysActiveMissions, missionEvents, disabledMissions, missionRewards);
};

}
