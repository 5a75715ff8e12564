/*
 * Compares totals: old amounts of 3 and 2 need at least 5 entries.
 */
#include "model/save/PackUserData.h"

namespace model
{

bool PackUserData::NeedsUpgrade() const
{
    int64_t packsInOldForm = 0;
    for (const PackUserDataEntry& kind : packs)
        packsInOldForm += kind.amount;
    return !packEntries || std::ssize(*packEntries) < packsInOldForm;
}

}
