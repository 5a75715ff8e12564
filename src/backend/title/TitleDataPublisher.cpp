/*
 * Keeps a source of title data in step with the time and writes blocks as JSON for clients. At()
 * rebuilds only what has run out: the refresh times and events when the hour changes, the
 * marketplace when its rotation does. Deliver() does not use that source directly but reads each
 * block's instance().
 */
#include "backend/title/TitleDataPublisher.h"

#include "backend/Calendar.h"
#include "backend/title/EventCalendar.h"
#include "backend/title/MarketplaceRotation.h"
#include "model/design/BotDesignData.h"
#include "model/design/TitleDataCatalogue.h"

namespace backend
{

using namespace model;

namespace
{

template <class Block>
std::string WriteCurrent()
{
    return TitleDataCatalogue::Write(Block::kBlock, *Block::instance());
}

std::string TextOf(TitleBlock block)
{
    // A block whose values can differ from the built-in ones needs a case here, or clients stay
    // with their own.
    switch (block)
    {
    case TitleBlock::TimeGlobalData:
        return WriteCurrent<TimeGlobalData>();
    case TitleBlock::MarketplaceGlobalData:
        return WriteCurrent<MarketplaceGlobalData>();
    case TitleBlock::StoreEventDesignData:
        return WriteCurrent<StoreEventDesignData>();
    case TitleBlock::TradeChallengeDesignData:
        return WriteCurrent<TradeChallengeDesignData>();
    case TitleBlock::BotDesignData:
        return WriteCurrent<BotDesignData>();
    default:
        // The client has the same built-in values.
        return "{}";
    }
}

TimeGlobalData RefreshTimesAt(DateTime now)
{
    TimeGlobalData times;
    times.dailyRefreshTimeUTC = ToTicks(StartOfNextDay(now));
    times.weeklyRefreshTimeUTC = ToTicks(StartOfNextWeek(now));
    return times;
}

}

TitleDataSource& TitleDataPublisher::At(DateTime now)
{
    // Days and events all turn on the hour.
    const DateTime hour = std::chrono::floor<std::chrono::hours>(now);
    const ScopedTitleDataSource scope(mSource);
    // Empty before the first call, which therefore fills everything. A clock that goes back counts
    // as a change too.
    if (mHour != hour)
    {
        mSource.SetData(RefreshTimesAt(hour));
        mSource.SetData(StoreEventsAt(hour));
        mSource.SetData(TradeChallengesAt(hour));
        // Noted only after the blocks are set, so if building one throws, the next call tries
        // again.
        mHour = hour;
    }
    // Asks with `now`, not the hour, so a rotation that changes within an hour is noticed at once.
    if (const int rotation = MarketplaceRotationAt(now); mMarketplaceRotation != rotation)
    {
        mSource.SetData(MarketplaceOf(rotation, mMarketplaceTurns));
        mMarketplaceRotation = rotation;
    }
    return mSource;
}

void TitleDataPublisher::TurnMarketplace()
{
    ++mMarketplaceTurns;
    // Without this, At() would keep the old listings until the rotation changed. The turn count is
    // not reset, so it also applies to later rotations.
    mMarketplaceRotation.reset();
}

std::map<std::string, std::string> TitleDataPublisher::Deliver(std::span<const std::string> keys)
{
    std::map<std::string, std::string> delivery;
    // A key that is asked for twice is written once.
    for (const std::string& key : keys)
        if (const auto block = TitleDataCatalogue::BlockOfKey(key); block && !delivery.contains(key))
            delivery[key] = TextOf(*block);
    return delivery;
}

}
