#pragma once

#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "platform/core/Routine.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/progression/road/UICareerRoadEntry.h"

namespace ui
{

/// The career road: every tier from the start to the top, the player's own marked, and the rewards of the tiers
/// reached to claim. Beside it stand the kits and emblems of the reward pool that the club has still to win. When the
/// player's tier is scrolled out of sight, a pop-up at that edge leads back to it.
class CareerRoadScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnEnter() override;
    void OnUpdate() override;

    void OnActionButton();
    void OnRecenterButton();
    /// Plays the pop-up at the edge that the player's tier has left, or hides both.
    void UpdatePopupState(bool show, bool entryAbove);
    bool isRecenterPopupShown() const { return mShowRecenterPopup; }
    /// Works the locked kits and emblems out again.
    void RefreshEntries();
    const model::TeamEmblemDatabase::Entries& GetTeamEmblemDatabaseEntries() const { return mLockedEmblemEntries; }
    const model::TeamKitDatabase::Entries& GetTeamKitDatabaseEntries() const { return mLockedKitEntries; }

private:
    void OnCreate() override;
    void SetupRoad();
    void ShowLockedCosmetics();
    void OnClaim(int levelID);
    UICareerRoadEntry* OwnEntry() const;
    void ScrollToOwnEntry() const;
    Routine PlayEntrySequence();

    scene::Button actionButton{this, "actionButton"};
    scene::Button recenterButtonTop{this, "recenterButtonTop"};
    scene::Animator popupAnimatorTop{this, "popupAnimatorTop"};
    scene::Button recenterButton{this, "recenterButton"};
    scene::Animator popupAnimator{this, "popupAnimator"};
    scene::ScrollView roadScroll{this, "roadScroll"};
    GridList<UICareerRoadEntry> roadEntries{this, "roadEntries"};
    scene::Label lockedCosmeticsLabel{this, "lockedCosmeticsLabel"};
    GridList<scene::Image> lockedPreviews{this, "lockedPreviews"};
    scene::Node allUnlockedContainer{this, "allUnlockedContainer"};

    bool mShowRecenterPopup = true;
    std::vector<model::CareerXPDatabaseEntry> mRewardData;
    model::TeamKitDatabase::Entries mLockedKitEntries;
    model::TeamEmblemDatabase::Entries mLockedEmblemEntries;
    RoutineOwner mRoutines;
};

}
