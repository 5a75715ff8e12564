#pragma once

#include "game/BaseGameManager.h"
#include "model/design/TeamCustomisationDesignData.h"

#include <optional>

namespace game
{

/// Sends the player's choices of emblem and kit, and remembers which of each was unlocked last so that screens can
/// mark it as new.
class TeamCustomisationManager final : public BaseGameManager
{
public:
    explicit TeamCustomisationManager(Game& game);

    void OnStart() override;

    // Without a completion, the current screen is refreshed in its place.
    void SetNewEmblemSelection(int emblemID, std::function<void()> completion = {});
    void SetNewKitSelection(int homeKitID, int awayKitID, std::function<void()> completion = {});
    /// Throws for a kit that does not exist or whose quality has no price. A price in a currency other than `Money`
    /// or `Influence` is still asked for, and the backend decides.
    void PurchaseKit(int kitID, bool isHome);
    /// What buying the kit reports once the backend has confirmed it: its price in `Money` or `Influence`, or nothing.
    /// Throws as `PurchaseKit` does.
    static std::optional<model::CostData> ReportedSpendOfKit(int kitID);

    bool HasNewBadge() const { return mBadge.isNew; }
    bool HasNewKit() const { return mKit.isNew; }
    // Each is -1 for none.
    int GetNewBadgeID() const { return mBadge.id; }
    int GetNewKitID() const { return mKit.id; }
    void ResetNewBadgeNotification() { mBadge.isNew = false; }
    void ResetNewKitNotification() { mKit.isNew = false; }

private:
    struct NewestUnlock
    {
        bool isNew = false;
        int id = -1;

        void Compare(const std::vector<int>& before, const std::vector<int>& after);
    };

    void OnSelected(const std::function<void()>& completion) const;

    NewestUnlock mBadge;
    NewestUnlock mKit;
};

}
