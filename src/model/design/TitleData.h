#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"

#include <memory>

namespace model
{

/// The blocks of title data, each named after its class.
ENUM(TitleBlock, StoreEventDesignData, FreeRewardDesignData, GameStartDesignData, GlobalData, StoreGlobalData,
     MarketplaceGlobalData, TimeGlobalData, SeasonGlobalData, BotSquadData, DesignData, FeatureToggleDesignData,
     TeamCustomisationDesignData, BotDesignData, VersionData, ServerFallbackData, StoreDesignData,
     TradeChallengeDesignData);

constexpr size_t kTitleBlockCount = ToIndex(TitleBlock::TradeChallengeDesignData) + 1;

/// Base of every block of balance and event data that the backend can change without a new build. A block's
/// initialisers are its built-in defaults, and it never changes once it has been read.
struct TitleData
{
    /// The block that this thread's `TitleDataSource` holds. Never null: without a source, or when the source lacks
    /// the block, it is the built-in one. Throws `JsonError` for a block that was delivered unreadable.
    template <class Block>
    static std::shared_ptr<const Block> GetInstance()
    {
        return std::static_pointer_cast<const Block>(Current(Block::kBlock));
    }

private:
    static const std::shared_ptr<const TitleData>& Current(TitleBlock block);
};

/// Base of the blocks whose state the backend maintains for all players.
struct GlobalData : TitleData
{
    static constexpr TitleBlock kBlock = TitleBlock::GlobalData;

    RECORD(GlobalData);
};

}
