#pragma once

#include "model/design/ChallengeRows.h"
#include "model/design/DataVersion.h"
#include "model/design/TimedEvent.h"
#include "model/design/TitleData.h"

namespace model
{

using TradeChallengeSubEvent = TimedSubEventData;
using DisabledChallenge = DisabledDatabaseEntry;
using TradeChallengeReward = DatabaseEntryReward;

/// A time in which some limited-time challenges run.
struct TradeChallengeEvent : TimedEvent
{
    std::vector<TradeChallengeSubEvent> tradeChallenges;
    TradeChallengeUpsell upsell;

    std::optional<TradeChallengeSubEvent> GetChallengeTime(int challengeID) const;

    DERIVED_RECORD(TradeChallengeEvent, TimedEvent, tradeChallenges, upsell);
};

/// When the trade challenges run, which are switched off, and what each of them pays.
struct TradeChallengeDesignData : TitleData
{
    static constexpr TitleBlock kBlock = TitleBlock::TradeChallengeDesignData;
    static auto instance() { return GetInstance<TradeChallengeDesignData>(); }

    TradeChallengeDesignData();

    /// Where two overlap, the earlier in the list wins.
    std::vector<TradeChallengeEvent> challengeEvents;
    std::vector<DisabledChallenge> disabledChallenges;
    std::vector<TradeChallengeReward> challengeRewards;
    /// The rewards that the home screen advertises between events.
    std::vector<std::string> homeScreenWidgetPacks;

    std::optional<TradeChallengeEvent> GetActiveEvent(DateTime now) const;
    /// The event that schedules a challenge, running or not. A challenge without one has no time limit.
    std::optional<TradeChallengeEvent> GetTimedEventData(int challengeID) const;
    bool IsChallengeDisabled(int challengeID, std::string_view dataVersion = DataVersion()) const;
    std::optional<RewardItemData> GetReward(int challengeID) const;
    /// What the home screen advertises, for `ParseChallengeReward`.
    std::vector<std::string> GetActiveEventUpsellReward(DateTime now) const;
    std::optional<TradeChallengeEvent> GetNextUpsellToShow(DateTime now,
                                                           std::span<const std::string> upsellsSeen) const;

    RECORD(TradeChallengeDesignData, challengeEvents, disabledChallenges, challengeRewards, homeScreenWidgetPacks);
};

}
