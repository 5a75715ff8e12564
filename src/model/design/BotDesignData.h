#pragma once

#include "model/design/TitleData.h"
#include "platform/core/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace model
{

/// The accounts that the backend runs as opponents.
struct BotDesignData : TitleData
{
    static constexpr TitleBlock kBlock = TitleBlock::BotDesignData;
    static auto instance() { return GetInstance<BotDesignData>(); }

    BotDesignData();

    std::vector<std::string> botIds;
    /// From 1 to 10, for the bot at the same index. A delivered list may be shorter than `botIds`.
    std::vector<int> botTiers;

    /// Nothing for an id that is no bot's.
    std::optional<int> IndexOf(std::string_view playerID) const;

    RECORD(BotDesignData, botIds, botTiers);
};

/// A bot's quick matches of a week so far. They grow through the week, at another pace each week.
struct BotQuickMatchWeek
{
    int played = 0;
    int wins = 0;
};

/// The figures that the quick-match board ranks a bot by, and that its profile shows: one figure, one value.
BotQuickMatchWeek BotQuickMatchesOfWeek(std::string_view botID, DateTime weekStart, DateTime now);

}
