/*
 * Holds the built-in schedule, rewards and switched-off list of the trade challenges, and answers
 * questions about them. The constructor fills the lists from the tables and helpers above it, and
 * delivered data can take their place. Event queries scan `challengeEvents` from the front and
 * return a copy of the first match, so list order decides between overlapping events. Home screen
 * queries build on the same scan, with fixed packs as the fallback between events.
 */
#include "model/design/TradeChallengeDesignData.h"

namespace model
{
namespace
{

// Each row gives a first id, a last id and the reward for every challenge between them, both ends
// included: {6, 16} covers eleven challenges. The rows run from 0 to 140 without gap or overlap.
// Keep it so when splitting a range, because `GetReward` takes the first row it finds for an id,
// and an id in no range has no reward.
constexpr RewardRange kRewards[] = {
    {0, 0, "Pack-ptc_65-1"},
    {1, 1, "Pack-ptc_75_76-1"},
    {2, 2, "Pack-ptc_78_79-1"},
    {3, 3, "Pack-ptc_82_83-1"},
    {4, 4, "Pack-ptc_84_85-1"},
    {5, 5, "Pack-ptc_86_87-1"},
    {6, 16, "Pack-ptc_78_79_Unsellable-1"},
    {17, 17, "Pack-ptc_65_Unsellable-1"},
    {18, 19, "Pack-ptc_78_79_Unsellable-1"},
    {20, 26, "Pack-ptc_82_83_Unsellable-1"},
    {27, 27, "Player_TradeChallenge_750-Unsellable"},
    {28, 29, "Pack-ptc_80-1"},
    {30, 30, "Player_TradeChallenge_486-Unsellable"},
    {31, 31, "Pack-ptc_80-1"},
    {32, 32, "Pack-ptc_82_83-1"},
    {33, 33, "Player_TradeChallenge_938-Unsellable"},
    {34, 35, "Pack-ptc_82_83-1"},
    {36, 36, "Player_TradeChallenge_917-Unsellable"},
    {37, 37, "Pack-ptc_80-1"},
    {38, 39, "Pack-ptc_82_83-1"},
    {40, 40, "Player_TradeChallenge_208-Unsellable"},
    {41, 43, "Pack-ptc_82_83-1"},
    {44, 44, "Player_TradeChallenge_379-Unsellable"},
    {45, 47, "Pack-ptc_82_83-1"},
    {48, 48, "Pack-ptc_84_85-1"},
    {49, 49, "Player_TradeChallenge_670-Unsellable"},
    {50, 50, "Pack-ptc_82_83-1"},
    {51, 52, "Pack-ptc_84_85-1"},
    {53, 53, "Pack-ptc_86_87-1"},
    {54, 54, "Player_TradeChallenge_53-Unsellable"},
    {55, 55, "Pack-ptc_82_83-1"},
    {56, 56, "Pack-ptc_84_85-1"},
    {57, 58, "Pack-ptc_86_87-1"},
    {59, 59, "Player_TradeChallenge_371-Unsellable"},
    {60, 61, "Pack-ptc_84_85-1"},
    {62, 64, "Pack-ptc_86_87-1"},
    {65, 65, "Player_TradeChallenge_20-Unsellable"},
    {66, 67, "Pack-ptc_86_87-1"},
    {68, 68, "Pack-ptc_88_89-1"},
    {69, 70, "Pack-ptc_90_93-1"},
    {71, 71, "Player_Base_1032"},
    {72, 72, "Pack-basic_Unsellable-1"},
    {73, 73, "Pack-bronze_Unsellable-1"},
    {74, 74, "Pack-bronze-1"},
    {75, 75, "Player_Base_716"},
    {76, 76, "Pack-bronze_Unsellable-1"},
    {77, 77, "Pack-ptc_65-1"},
    {78, 78, "Pack-silver_Unsellable-1"},
    {79, 79, "Player_Base_490-Unsellable"},
    {80, 80, "Pack-gold-1"},
    {81, 81, "Pack-progold_Unsellable-1"},
    {82, 82, "Pack-allsilver_Unsellable-1"},
    {83, 83, "Player_TradeChallenge_252-Unsellable"},
    {84, 84, "Pack-ptc_75_76-1"},
    {85, 85, "Pack-gold-1"},
    {86, 86, "Pack-progold_Unsellable-1"},
    {87, 87, "Player_TradeChallenge_367-Unsellable"},
    {88, 89, "Pack-ptc_82_83_Unsellable-1"},
    {90, 90, "Pack-ptc_84_85_Unsellable-1"},
    {91, 91, "Player_TradeChallenge_548-Unsellable"},
    {92, 93, "Pack-ptc_84_85_Unsellable-1"},
    {94, 94, "Pack-ptc_86_87_Unsellable-1"},
    {95, 95, "Player_TradeChallenge_75-Unsellable"},
    {96, 96, "Pack-ptc_84_85_Unsellable-1"},
    {97, 98, "Pack-ptc_86_87_Unsellable-1"},
    {99, 99, "Player_TradeChallenge_793-Unsellable"},
    {100, 100, "Pack-ptc_86_87_Unsellable-1"},
    {101, 102, "Pack-ptc_88_89_Unsellable-1"},
    {103, 103, "Player_TradeChallenge_431-Unsellable"},
    {104, 106, "Pack-ptc_88_89_Unsellable-1"},
    {107, 107, "Player_TradeChallenge_13-Unsellable"},
    {108, 110, "Pack-ptc_88_89_Unsellable-1"},
    {111, 111, "Player_TradeChallenge_422-Unsellable"},
    {112, 112, "Pack-ptc_88_89_Unsellable-1"},
    {113, 114, "Pack-ptc_90_93_Unsellable-1"},
    {115, 115, "Player_Snowbowl_393-Unsellable"},
    {116, 116, "Player_Celebration_29-Unsellable"},
    {117, 117, "Player_FestivalOfCricket_871-Unsellable"},
    {118, 118, "Player_Supernatural_705-Unsellable"},
    {119, 119, "Pack-silversingle-1"},
    {120, 120, "Pack-gold_Unsellable-1"},
    {121, 121, "Pack-supernatural_ptc_single_Unsellable-1"},
    {122, 122, "Player_Embers_957-Unsellable"},
    {123, 124, "Pack-allgold_Unsellable-1"},
    {125, 126, "Pack-embers_ptc_single_Unsellable-1"},
    {127, 127, "Player_AllRounderElite_901-Unsellable"},
    {128, 128, "Player_PrimeKeepers_711-Unsellable"},
    {129, 129, "Player_SuperSloggers_173-Unsellable"},
    {130, 130, "Pack-silversingle_Unsellable-1"},
    {131, 131, "Pack-goldsingle_Unsellable-1"},
    {132, 132, "Pack-snowbowl_ptc_single_Unsellable-1"},
    {133, 133, "Pack-silversingle_Unsellable-1"},
    {134, 134, "Pack-goldsingle_Unsellable-1"},
    {135, 135, "Pack-celebration_ptc_single_Unsellable-1"},
    {136, 136, "Player_NewOver_629-Unsellable"},
    {137, 137, "Pack-goldsingle-1"},
    {138, 138, "Pack-goldsingle_Unsellable-1"},
    {139, 139, "Pack-newover_ptc_single_Unsellable-1"},
    {140, 140, "Player_BowlingTitans_547-Unsellable"},
};

/// A built-in event runs one challenge, from its start to its end.
TradeChallengeEvent EventOf(TimedEvent run, int challengeID, const char* title, std::vector<std::string> itemIDs = {},
                            std::vector<CricketerWrapper> players = {})
{
    // Only the challenge id is set, so both hour offsets stay 0 and the challenge's window equals
    // the event's. For "winter_25", challenge 115 runs from 11:00 on 1 December to 11:00 on 8
    // December 2025. An event given no items still stores a list, an empty one, which differs from
    // storing none: `GetActiveEventUpsellReward` then returns that empty list.
    return {std::move(run),
            {{.challengeID = challengeID}},
            {.enabled = true,
             .challengeTitle = title,
             .itemIDs = std::move(itemIDs),
             .playerVariants = std::move(players)}};
}

std::vector<TradeChallengeEvent> BuiltInEvents()
{
    const std::vector<CricketerWrapper> showcase = {{697}, {27}, {371}, {789}, {337}, {884}};
    // The order is not by date, and it matters where windows overlap. "winter_25" stands before
    // "prime_keepers", so from 5 to 8 December `GetActiveEvent` returns "winter_25".
    // "super_sloggers" is the active event only from 19 December until "xmas_25" starts on the
    // 20th at 11:00, since "xmas_25" comes first in the list. Moving an entry can therefore change
    // which event is active.
    return {
        EventOf({"winter_25", TicksAt(2025, 12, 1, 11), TicksAt(2025, 12, 8, 11)}, 115, "Winter '25",
                {"snowbowl_mega", "snowbowl_plus", "snowbowl"}),
        EventOf({"xmas_25", TicksAt(2025, 12, 20, 11), TicksAt(2025, 12, 27, 11)}, 116, "Celebration '25",
                {"celebration_mega", "celebration_plus", "celebration"}),
        EventOf({"halloween_25", TicksAt(2025, 10, 20, 11), TicksAt(2025, 11, 5, 11)}, 118, "Supernatural '25",
                {"Player_Supernatural_705-Unsellable"}, showcase),
        EventOf({"all_rounder_elite", TicksAt(2025, 11, 7, 11), TicksAt(2025, 11, 10, 11)}, 127, "All-Rounder Elite",
                {"Player_AllRounderElite_901-Unsellable"}, showcase),
        EventOf({"embers_25", TicksAt(2025, 11, 18, 11), TicksAt(2025, 11, 25, 11)}, 122, "Embers '25"),
        EventOf({"prime_keepers", TicksAt(2025, 12, 5, 11), TicksAt(2025, 12, 8, 11)}, 128, "Prime Keepers"),
        EventOf({"super_sloggers", TicksAt(2025, 12, 19, 11), TicksAt(2025, 12, 22, 11)}, 129, "Super Sloggers"),
        EventOf({"celebration_26", TicksAt(2026, 1, 1, 11), TicksAt(2026, 1, 8, 11)}, 136, "New Over '25",
                {"newover", "newover_plus", "newover_mega"}),
        EventOf({"bowling_titans", TicksAt(2026, 1, 2, 11), TicksAt(2026, 1, 5, 11)}, 140, "Bowling Titans"),
    };
}

// Lists every id from the first to the last, both included, so 27 to 140 gives 114 ids. A last id
// below the first gives an empty list.
DisabledChallenge DisabledRange(const char* dataVersion, int firstID, int lastID)
{
    std::vector<int> ids;
    for (int id = firstID; id <= lastID; ++id)
        ids.push_back(id);
    return {dataVersion, std::move(ids)};
}

}

// Empty when this event does not schedule the challenge, which `GetTimedEventData` uses as its
// test. If an id is listed twice, the first entry counts.
std::optional<TradeChallengeSubEvent> TradeChallengeEvent::GetChallengeTime(int challengeID) const
{
    return FirstScheduled(tradeChallenges, [=](const auto& challenge) { return challenge.challengeID == challengeID; });
}

// The disabled range ends at 140, the last id in `kRewards`. A challenge added beyond that is not
// covered until the range is extended as well.
TradeChallengeDesignData::TradeChallengeDesignData()
    : challengeEvents(BuiltInEvents()), disabledChallenges{DisabledRange("2025.4.0", 27, 140)},
      challengeRewards(ExpandRewards(kRewards)), homeScreenWidgetPacks{"Pack-ptc_90_93_Unsellable-1", "Pack-gold-1"}
{}

std::optional<TradeChallengeEvent> TradeChallengeDesignData::GetActiveEvent(DateTime now) const
{
    return FirstScheduled(challengeEvents, [now](const auto& event) { return event.IsActive(now); });
}

std::optional<TradeChallengeEvent> TradeChallengeDesignData::GetTimedEventData(int challengeID) const
{
    // The test returns an optional, which counts as true when it holds a value; the times inside
    // are not looked at. Challenge 115 finds "winter_25" on any date, while challenge 27 is in no
    // built-in event and gives an empty result.
    return FirstScheduled(challengeEvents, [=](const auto& event) { return event.GetChallengeTime(challengeID); });
}

bool TradeChallengeDesignData::IsChallengeDisabled(int challengeID, std::string_view dataVersion) const
{
    return IsDisabledIn(disabledChallenges, dataVersion, challengeID);
}

std::vector<std::string> TradeChallengeDesignData::GetActiveEventUpsellReward(DateTime now) const
{
    const auto event = GetActiveEvent(now);
    // The fixed packs appear only when no event is active. An active event without an item list
    // gives an empty result, not the packs: during "embers_25" nothing is returned for the home
    // screen.
    return event ? event->upsell.itemIDs.value_or(std::vector<std::string>()) : homeScreenWidgetPacks;
}

std::optional<TradeChallengeEvent> TradeChallengeDesignData::GetNextUpsellToShow(
    DateTime now, std::span<const std::string> upsellsSeen) const
{
    // Unlike `GetActiveEvent`, this scan passes over events already seen, so an overlapped event
    // gets its turn. On 6 December "winter_25" is offered first; once its unique id is in
    // `upsellsSeen`, the next call offers "prime_keepers". On 8 December at 10:30 neither is
    // offered, as less than an hour is left.
    return FirstScheduled(challengeEvents, [&](const TradeChallengeEvent& event) {
        return event.upsell.enabled && event.IsDueForUpsell(now, upsellsSeen);
    });
}

std::optional<RewardItemData> TradeChallengeDesignData::GetReward(int challengeID) const
{
    // A linear search over one row per challenge id, so a duplicate later in a delivered list has
    // no effect.
    const auto row = std::ranges::find(challengeRewards, challengeID, &TradeChallengeReward::challengeId);
    // The reward in a row is itself optional, so an empty result means either that the challenge
    // has no row or that its row holds no reward.
    return row == challengeRewards.end() ? std::nullopt : row->rewardData;
}

}
