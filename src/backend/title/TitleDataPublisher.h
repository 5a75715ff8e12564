#pragma once

#include "model/design/TitleDataSource.h"
#include "platform/core/DateTime.h"

#include <map>
#include <span>

namespace backend
{

/// The backend's own title data: the built-in blocks, apart from those that move with the time.
class TitleDataPublisher
{
public:
    /// Brought up to date for that moment.
    model::TitleDataSource& At(DateTime now);
    /// Puts new listings on the marketplace from the next call on, without waiting for the rotation to end.
    void TurnMarketplace();

    /// What a client gets for these keys, from the source that is in force. Unknown keys are left out.
    static std::map<std::string, std::string> Deliver(std::span<const std::string> keys);

private:
    model::TitleDataSource mSource;
    std::optional<DateTime> mHour;
    std::optional<int> mMarketplaceRotation;
    int mMarketplaceTurns = 0;
};

}
