/*
 * Delivered text waits in a slot until `GetData` parses it, and `TitleData::Current` takes the
 * result from the newest scope's source or falls back to the built-in block.
 */
#include "model/design/TitleDataSource.h"

#include "model/design/TitleDataCatalogue.h"

#include <utility>

namespace model
{
namespace
{

thread_local ScopedTitleDataSource* newestScope = nullptr;

}

void TitleDataSource::Deliver(std::string_view key, std::string json)
{
    if (const auto block = TitleDataCatalogue::BlockOfKey(key))
        mSlots[ToIndex(*block)] = {.unparsed = std::move(json)};
}

const std::shared_ptr<const TitleData>& TitleDataSource::GetData(TitleBlock block)
{
    // The new slot is complete before it is assigned, so a `Read` that throws leaves the text in
    // place, while one that succeeds clears it and spares later calls the parsing.
    Slot& slot = mSlots.at(ToIndex(block));
    if (slot.unparsed)
        slot = {.parsed = TitleDataCatalogue::Read(block, *slot.unparsed)};
    return slot.parsed;
}

ScopedTitleDataSource::ScopedTitleDataSource(TitleDataSource& source)
    : mSource(source), mOlder(std::exchange(newestScope, this))
{}

ScopedTitleDataSource::~ScopedTitleDataSource()
{
    // Scopes need not end in order: a replacement may be installed before its predecessor goes.
    ScopedTitleDataSource** link = &newestScope;
    // Following the links rather than the scopes lets the same code remove the newest scope or one
    // in the middle.
    while (*link && *link != this)
        link = &(*link)->mOlder;
    if (*link)
        *link = mOlder;
}

const std::shared_ptr<const TitleData>& TitleData::Current(TitleBlock block)
{
    if (newestScope)
        if (const auto& delivered = newestScope->mSource.GetData(block))
            return delivered;
    return TitleDataCatalogue::BuiltIn(block);
}

}
