/*
 * Passes delivered title data to the source from which the blocks are read, and can fetch a single
 * block again.
 */
#include "client/data/TitleDataManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "model/design/TitleDataCatalogue.h"

namespace client
{

void TitleDataManager::ParseUserData(const std::map<std::string, std::string>& data)
{
    // Each text is filed under its key, and readiness follows once the whole delivery is in.
    for (const auto& [key, json] : data)
        mSource.Deliver(key, json);
    mTitleDataReady = true;
}

void TitleDataManager::RequestSpecificData(model::TitleBlock block, const Lifetime& owner, Action onComplete,
                                           DialogHold hold)
{
    // Leaving here also ends the hold, so a loading dialog does not stay open for a call that is
    // not made.
    if (mClient.playfabAccountManager.clientPlayfabSessionId.empty())
        return;

    // The delivery is kept even when whoever asked for it is gone.
    auto onResult = [this, onComplete, asker = owner.Watch()](const contract::GetTitleDataResult& result) {
        // Delivered before the completion runs, so that the completion already reads the new
        // block.
        ParseUserData(result.Data);
        if (onComplete && !asker.expired())
            onComplete();
    };
    Call<ClientCall::GetTitleData>({.Keys = {model::TitleDataCatalogue::GetDataKey(block)}}, mLifetime, onResult,
                                   {.hold = std::move(hold)});
}

}
