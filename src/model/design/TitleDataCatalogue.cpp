/*
 * Gives each title data block a key and the functions that build, read and write it, so that
 * callers need not know its class. One constant table holds a row per block, and templates fill in
 * the function pointers for the concrete class. Lookups by block index that table directly, which
 * is why its order must match the enum.
 */
#include "model/design/TitleDataCatalogue.h"

#include "foundation/json/Serialise.h"
#include "model/design/BotDesignData.h"
#include "model/design/BotSquadData.h"
#include "model/design/DesignData.h"
#include "model/design/FeatureToggleDesignData.h"
#include "model/design/FreeRewardDesignData.h"
#include "model/design/GameStartDesignData.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/StoreDesignData.h"
#include "model/design/StoreEventDesignData.h"
#include "model/design/TeamCustomisationDesignData.h"
#include "model/design/TradeChallengeDesignData.h"
#include "model/design/VersionData.h"

namespace model::TitleDataCatalogue
{
namespace
{

enum class Key
{
    // The key is the block's name alone, shared by all data versions.
    Bare,
    // The key is the name, an underscore and the data version, so each version has its own text.
    Versioned,
};

using BlockPointer = std::shared_ptr<const TitleData>;

struct Entry
{
    TitleBlock block;
    Key key;
    const BlockPointer& (*builtIn)();
    BlockPointer (*read)(std::string_view json);
    std::string (*write)(const TitleData& data);
};

template <class Block>
const BlockPointer& BuiltInBlock()
{
    // Made on the first call and kept for the rest of the program, one per block class, so the
    // returned reference stays valid for callers that pass it on.
    static const BlockPointer block = std::make_shared<const Block>();
    return block;
}

template <class Block>
BlockPointer ReadBlock(std::string_view json)
{
    // The JSON null gives a null pointer, which must skip the check below.
    auto block = Deserialise<std::shared_ptr<const Block>>(json, JsonRules::KVOSerializationStrategy);
    // A block that reads but breaks its own rules is refused whole, as an unreadable one is.
    if constexpr (requires { block->CheckRead(); })
        if (block)
            block->CheckRead();
    return block;
}

template <class Block>
std::string WriteBlock(const TitleData& data)
{
    // The cast is unchecked, so data of another class than the block's is undefined behaviour.
    return Serialise(static_cast<const Block&>(data));
}

template <class Block>
constexpr Entry EntryFor(Key key)
{
    // The row takes its block from the class, so a block class that inherits `kBlock` instead of
    // declaring its own would claim its base's place and fail the assertion below.
    return {Block::kBlock, key, BuiltInBlock<Block>, ReadBlock<Block>, WriteBlock<Block>};
}

constexpr std::array<Entry, kTitleBlockCount> kEntries = {
    EntryFor<StoreEventDesignData>(Key::Bare),
    EntryFor<FreeRewardDesignData>(Key::Versioned),
    EntryFor<GameStartDesignData>(Key::Versioned),
    EntryFor<GlobalData>(Key::Versioned),
    EntryFor<StoreGlobalData>(Key::Versioned),
    EntryFor<MarketplaceGlobalData>(Key::Versioned),
    EntryFor<TimeGlobalData>(Key::Bare),
    EntryFor<SeasonGlobalData>(Key::Versioned),
    EntryFor<BotSquadData>(Key::Versioned),
    EntryFor<DesignData>(Key::Versioned),
    EntryFor<FeatureToggleDesignData>(Key::Versioned),
    EntryFor<TeamCustomisationDesignData>(Key::Versioned),
    EntryFor<BotDesignData>(Key::Versioned),
    EntryFor<VersionData>(Key::Bare),
    EntryFor<ServerFallbackData>(Key::Versioned),
    EntryFor<StoreDesignData>(Key::Versioned),
    EntryFor<TradeChallengeDesignData>(Key::Bare),
};

// A row in the wrong place would read one block's JSON as another class. A row left out is caught
// too: the array's last element is then zeroed and names the first block.
static_assert(std::ranges::all_of(kEntries,
                                  [](const Entry& entry) { return &entry == &kEntries[ToIndex(entry.block)]; }),
              "The entries follow the order of TitleBlock");

const Entry& EntryOf(TitleBlock block)
{
    return kEntries.at(ToIndex(block));
}

}

std::string GetDataKey(TitleBlock block, std::string_view dataVersion)
{
    return EntryOf(block).key == Key::Bare ? EnumName(block) : EnumName(block) + "_" + std::string(dataVersion);
}

std::vector<std::string> GetAllTitleDataKeys()
{
    std::vector<std::string> keys;
    for (const Entry& entry : kEntries)
        keys.push_back(GetDataKey(entry.block));
    return keys;
}

std::optional<TitleBlock> BlockOfKey(std::string_view key)
{
    // Cutting at the first underscore works because no block name contains one. Rebuilding the key
    // then refuses a wrong suffix: "VersionData_1" yields `VersionData`, whose key is bare, so the
    // two differ. A versioned key is likewise refused unless it carries the current data version.
    const auto block = EnumFromName<TitleBlock>(key.substr(0, key.find('_')));
    return block && GetDataKey(*block) == key ? block : std::nullopt;
}

const BlockPointer& BuiltIn(TitleBlock block)
{
    return EntryOf(block).builtIn();
}

BlockPointer Read(TitleBlock block, std::string_view json)
{
    return EntryOf(block).read(json);
}

std::string Write(TitleBlock block, const TitleData& data)
{
    return EntryOf(block).write(data);
}

}
