#include "model/team/CricketerUserData.h"

#include <algorithm>
#include <fmt/format.h>

namespace model
{

bool CricketerUserData::Holds(std::string_view uid) const
{
    return std::ranges::find(uids, uid) != uids.end();
}

bool CricketerUserData::Unsellable(std::string_view uid) const
{
    return std::ranges::find(unsellableUids, uid) != unsellableUids.end();
}

std::string CricketerUserData::ToString() const
{
    return fmt::format("[({},{}) uid:({})]", EnumName(variant), pid, fmt::join(uids, ", "));
}

std::string CricketerCollection::KeyOf(int bucket)
{
    return fmt::format("{}_{}", kRecordName, bucket);
}

}
