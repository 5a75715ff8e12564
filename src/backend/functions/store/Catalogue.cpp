// What the store offers, and which of its offers the player has seen.

#include "backend/functions/Family.h"
#include "model/databases/Databases.h"
#include "model/databases/store/CatalogDatabase.h"
#include "model/databases/store/StoreRules.h"
#include "model/design/StoreEventDesignData.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

constexpr size_t kLongestUpsellID = 128;

/// There is one catalogue, whichever version is asked for.
GetCatalogItemsResult GetCatalogue(Career&)
{
    const auto& items = Databases::instance().catalogDatabase().data;
    return {{items.begin(), items.end()}};
}

/// Only an experiment sends a player to another store, and the backend runs none.
GetStoreItemsResult GetOverrideStore(Career&)
{
    throw CallError(BackendErrorCode::StoreNotFound, "There is no such store");
}

InitialStoreDataResult GetStoreRecord(Career& career)
{
    return {career.Share<StoreUserData>()};
}

Nothing NoteUpsellsSeen(Career& career, const RequestUpdateStoreUpsellData& request)
{
    std::vector<std::string>& seen = career.Edit<StoreUserData>().upsellsSeen;
    for (const std::string& id : request.upsellsSeen)
    {
        Require(id.size() <= kLongestUpsellID, "The id names no event");
        if (!ContainsElement(seen, id))
            seen.push_back(id);
        if (std::ssize(seen) > tuning::kUpsellsKept)
            seen.erase(seen.begin());
    }
    return {};
}

/// The game never reports a bundle as seen, so a bundle is new only in its event's first days, until it is bought.
void MarkBundlesSeen(Career& career)
{
    const auto events = StoreEventDesignData::instance()->GetActiveBundleEvents(career.now());
    StoreUserData& store = career.Edit<StoreUserData>();
    const auto isNew = [&](const std::string& itemID) {
        return !store.FindOwnedBundle(itemID) && std::ranges::any_of(events, [&](const StoreBundleEvent& event) {
            return event.ContainsItem(itemID) && career.now() - FromTicks(event.startDateUTC) < tuning::kBundleIsNewFor;
        });
    };

    store.bundlesSeen.emplace();
    for (const CatalogItem& item : Databases::instance().catalogDatabase().data)
        if (ContainsElement(item.Tags, StoreTag::kBundle) && !isNew(item.ItemId))
            store.bundlesSeen->push_back(item.ItemId);
}

}

void RegisterCatalogue(Handlers& handlers)
{
    handlers.Add<ClientCall::GetCatalogItems>(GetCatalogue, Needs::Login);
    handlers.Add<ClientCall::GetStoreItems>(GetOverrideStore, Needs::Login);
    handlers.Add<AzureFunction::RequestInitialStoreData>(GetStoreRecord);
    handlers.Add<AzureFunction::RequestUpdateStoreUpsellData>(NoteUpsellsSeen);
    handlers.On(CareerEvent::DayStarted, MarkBundlesSeen);
}

}
