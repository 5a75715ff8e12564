/*
 * Prices a kit in three steps, from its id to its database entry, from the entry's quality level
 * to a price row, and from the row to a cost, with an empty result as soon as one step finds
 * nothing.
 */
#include "model/design/TeamCustomisationDesignData.h"

#include "model/databases/Databases.h"
#include "model/databases/Rows.h"
#include "model/databases/club/TeamKitDatabase.h"

namespace model
{

TeamCustomisationDesignData::TeamCustomisationDesignData()
{
    int qualityLevel = 0;
    // The position in this list is the quality level, so level 0 costs 5 Influence and level 5
    // costs 30.
    for (const int price : {5, 10, 15, 20, 25, 30})
        kitsPurchaseCosts.push_back({qualityLevel++, {Currency::Influence, price}});
}

std::optional<CostData> TeamCustomisationDesignData::GetKitCost(int qualityLevel) const
{
    const KitPurchaseData* row = FindRow(kitsPurchaseCosts, &KitPurchaseData::qualityLevel, qualityLevel);
    const bool isPayable = row && (row->cost.currency == Currency::Influence || row->cost.currency == Currency::Money);
    return isPayable ? std::optional(row->cost) : std::nullopt;
}

std::optional<CostData> TeamCustomisationDesignData::GetPriceOfKit(int kitID) const
{
    const TeamKitDatabaseEntry* kit = Databases::instance().teamKitDatabase().GetEntry(kitID);
    return kit ? GetKitCost(kit->qualityLevel) : std::nullopt;
}

}
