#pragma once

#include "game/economy/PackManager.h"
#include "model/design/StoreEventDesignData.h"
#include "model/save/EventStoreUserData.h"

namespace game
{

/// The shop of the event that was running when the game started, in which the event's tokens are earned and spent. It
/// closes the shop when the event ends. A later event is picked up by the next start.
class EventStoreManager final : public BaseGameManager
{
public:
    using Action = std::function<void()>;

    /// An end that the backend could not be told of is sent again after this long.
    static constexpr std::chrono::seconds kEndRetryDelay{30};

    explicit EventStoreManager(Game& game);

    void OnStart() override;
    void OnUpdate() override;

    const std::shared_ptr<model::EventStoreUserData>& data() const { return save().eventStoreUserData; }
    /// In this run of the event.
    int GetPurchaseTimes(const std::string& uid) const;

    /// Claims the tokens for an advert that has been watched.
    void RequestEventStoreWatchAd(Action callback);
    /// The item is named by its uid. A player comes as a pack of one card.
    void PurchaseEventStoreItem(const std::string& itemID, PackManager::PackCallback callback);

private:
    void RequestEventStoreStart();
    void RequestEventStoreEnd();

    std::optional<model::EventStore> mActiveStoreEvent;
    bool mRequestEventStoreEnd = false;
    DateTime mNextEndAttempt;
};

}
