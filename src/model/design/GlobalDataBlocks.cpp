/*
 * Works out which cosmetic rotation is running and which store of the active season is open. The
 * season methods here share `OpenStore`, and with it the order in which stores are tried.
 */
#include "model/design/GlobalDataBlocks.h"

namespace model
{

int StoreGlobalData::GetCurrentCosmeticRotation() const
{
    const bool isListed =
        currentStoreCosmeticIndex >= 0 && currentStoreCosmeticIndex < std::ssize(storeCosmeticOrderList);
    return isListed ? storeCosmeticOrderList[currentStoreCosmeticIndex] : -1;
}

std::optional<SeasonStoreData> SeasonGlobalData::GetActiveSeasonStore(DateTime now) const
{
    const SeasonStoreData* store = OpenStore(now);
    return store ? std::optional(*store) : std::nullopt;
}

bool SeasonGlobalData::AreStorePurchasesEnabled(DateTime now) const
{
    const bool hasSpendingStore = activeSeason && activeSeason->storeToSpend;
    // Compares addresses, so both sides must point into `activeSeason` and not at copies. If a
    // spending store exists but is closed, null differs from its address and the result is false.
    return OpenStore(now) == (hasSpendingStore ? &*activeSeason->storeToSpend : nullptr);
}

const SeasonStoreData* SeasonGlobalData::OpenStore(DateTime now) const
{
    if (!activeSeason)
        return nullptr;
    for (const auto* store : {&activeSeason->storeToEarn, &activeSeason->storeToSpend})
        if (*store && (*store)->IsOpen(now))
            return &**store;
    return nullptr;
}

}
