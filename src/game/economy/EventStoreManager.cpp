/*
 * Follows one store event from start to end. At start it looks up the active event and tells the
 * backend of it, unless the save already carries that event's id; each update then checks whether
 * it has ended. The end is confirmed by the backend before the shop is closed here. Adverts and
 * purchases are separate calls whose results are applied before the caller hears of them.
 */
#include "game/economy/EventStoreManager.h"

#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "game/ports/Screens.h"

namespace game
{

using namespace contract;
using namespace model;

EventStoreManager::EventStoreManager(Game& game) : BaseGameManager(game) {}

void EventStoreManager::OnStart()
{
    BaseGameManager::OnStart();
    mActiveStoreEvent = StoreEventDesignData::instance()->GetActiveEventStore(mGame.now());
    if (!mActiveStoreEvent || (data() && data()->currentEventID == mActiveStoreEvent->GetUniqueID()))
        SetReady();
    else
        RequestEventStoreStart();
}

void EventStoreManager::OnUpdate()
{
    // The flag allows one end request at a time, since updates go on while the answer is pending.
    if (!mActiveStoreEvent || mRequestEventStoreEnd)
        return;
    // After a failure at 12:00:00, the next attempt waits until 12:00:30.
    if (const DateTime now = mGame.now(); !mActiveStoreEvent->IsActive(now) && now >= mNextEndAttempt)
        RequestEventStoreEnd();
}

int EventStoreManager::GetPurchaseTimes(const std::string& uid) const
{
    return mActiveStoreEvent && data() ? data()->GetPurchaseTimes(uid) : 0;
}

void EventStoreManager::RequestEventStoreStart()
{
    client::Execute<AzureFunction::OnEventStoreStart>({}, mLifetime, [this](const EventStoreResult& result) {
        mGame.Apply(result);
        SetReady();
    });
}

void EventStoreManager::RequestEventStoreEnd()
{
    mRequestEventStoreEnd = true;
    const auto onResult = [this](const EventStoreResult& result) {
        mRequestEventStoreEnd = false;
        // Dropped before the result is applied, so whatever reacts to the new record already gets
        // 0 from GetPurchaseTimes.
        mActiveStoreEvent.reset();
        mGame.Apply(result);
        mGame.dialogs.Hide<EventStore>();
        mGame.screens.HideCurrencyWidget(Currency::EventStoreToken);
    };
    // The event is kept on failure, which is what lets OnUpdate try again after the delay.
    const auto onError = [this](const BackendError& error) {
        mRequestEventStoreEnd = false;
        mNextEndAttempt = mGame.now() + kEndRetryDelay;
        client::PlayfabUtilities::OnErrorCallback(error);
    };
    client::Execute<AzureFunction::OnEventStoreEnd>({}, mLifetime, onResult,
                                                    {.onError = onError, .hold = client::HoldLoadingDialog()});
}

void EventStoreManager::RequestEventStoreWatchAd(Action callback)
{
    const auto onResult = [this, callback](const EventStoreResult& result) {
        mGame.Apply(result);
        client::RunIfSet(callback);
    };
    client::Execute<AzureFunction::RequestWatchEventStoreAd>({}, mLifetime, onResult,
                                                             {.hold = client::HoldLoadingDialog()});
}

void EventStoreManager::PurchaseEventStoreItem(const std::string& itemID, PackManager::PackCallback callback)
{
    const auto onResult = [this, callback](const PurchaseEventStoreItemResult& result) {
        mGame.Apply(result);
        // Needs the purchase applied first; the callback is handed on to the pack manager.
        mGame.packManager.OnPackApplied(result.openPackResult, callback);
    };
    client::Execute<AzureFunction::RequestPurchaseEventStoreItem>({{}, itemID}, mLifetime, onResult,
                                                                  {.hold = client::HoldLoadingDialog()});
}

}
