#pragma once

#include "game/BaseGameManager.h"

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
    /// Throws for a kit that is not for sale.
    void PurchaseKit(int kitID, bool isHome);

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
