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

/// A bot's quick-match wins of a week so far: the figure that the quick-match board ranks it by, and that its profile
/// shows. They grow through the week, at another pace each week.
int BotQuickMatchWinsOfWeek(std::string_view botID, DateTime weekStart, DateTime now);

}
