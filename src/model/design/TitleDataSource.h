#pragma once

#include "model/design/TitleData.h"

#include <array>
#include <optional>
#include <string>

namespace model
{

/// One side's copy of the title data: the text delivered for each block, parsed when it is first asked for.
/// It belongs to one thread.
class TitleDataSource
{
public:
    /// Replaces the block of that key. Readers that hold the former one keep it. An unknown key is ignored.
    void Deliver(std::string_view key, std::string json);

    /// Null when the block was never delivered, or as the JSON null. Throws `JsonError`, and tries again next time.
    const std::shared_ptr<const TitleData>& GetData(TitleBlock block);

    template <class Block>
    std::shared_ptr<const Block> GetData()
    {
        return std::static_pointer_cast<const Block>(GetData(Block::kBlock));
    }

    template <class Block>
    void SetData(Block block)
    {
        mSlots[ToIndex(Block::kBlock)] = {.parsed = std::make_shared<const Block>(std::move(block))};
    }

private:
    struct Slot
    {
        std::optional<std::string> unparsed;
        std::shared_ptr<const TitleData> parsed;
    };

    std::array<Slot, kTitleBlockCount> mSlots;
};

/// While it lives, every block's `instance()` on this thread reads the given source. The newest one counts.
class ScopedTitleDataSource
{
public:
    explicit ScopedTitleDataSource(TitleDataSource& source);
    ~ScopedTitleDataSource();

    ScopedTitleDataSource(const ScopedTitleDataSource&) = delete;
    ScopedTitleDataSource& operator=(const ScopedTitleDataSource&) = delete;

private:
    friend TitleData;

    TitleDataSource& mSource;
    ScopedTitleDataSource* mOlder;
};

}
