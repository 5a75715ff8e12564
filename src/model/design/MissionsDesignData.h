#pragma once

#include "model/design/ChallengeRows.h"
#include "model/design/TimedEvent.h"
#include "platform/core/Version.h"

namespace model
{

using MissionSubEventData = TimedSubEventData;
using DisabledMission = DisabledDatabaseEntry;
using MissionReward = DatabaseEntryReward;

/// Shaped like the upsell of a trade-challenge event, but its lists are there from the start.
struct MissionUpsell
{
    bool enabled = false;
    /// A text id, which wins over the plain title.
    std::string challengeTitleID;
    std::string challengeTitle;
    std::vector<std::string> itemIDs;
    std::vector<CricketerWrapper> playerVariants;

    std::string GetTitle() const;

    RECORD(MissionUpsell, enabled, challengeTitleID, challengeTitle, itemIDs, playerVariants);
};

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
