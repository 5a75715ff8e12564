/*
 * Lays out the road of levels and the cosmetics still locked, and watches whether the player's own
 * tier is in view. OnEnter works out the locked entries, builds the road, shows the previews and
 * then scrolls to the own tier; the scroll must follow the build because it searches the rows for
 * the player's level. From then on OnUpdate compares the tier's rectangle with the view and has
 * UpdatePopupState show or hide the pop-up. A claim builds the road again from its callback.
 */
#include "ui/progression/road/CareerRoadScreen.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "model/databases/Databases.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/Team.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/graphics/Art.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

constexpr TextId kLockedCosmetics{"KVO_Road_", 16};
/// As many of the kits and emblems still to win as the panel has room for, kits first.
constexpr int kPreviewsShown = 6;

}

void CareerRoadScreen::OnCreate()
{
    navigationOptions = {.showBottomBarNavigationMenu = false};
    actionButton.OnClick(lifetime, [this] { OnActionButton(); });
    recenterButtonTop.OnClick(lifetime, [this] { OnRecenterButton(); });
    recenterButton.OnClick(lifetime, [this] { OnRecenterButton(); });
}

void CareerRoadScreen::OnEnter()
{
    // A reload may bring the screen back before the game that it shows.
    if (!game::Game::isActive())
    {
        DebugUtility::LogExceptionSilent("Entered Career road screen with Game inactive.");
        return;
    }
    UIScreen::OnEnter();
    // Set as shown, so that the first update with the tier in view counts as a change and plays
    // the outro, putting away a pop-up left from an earlier visit.
    mShowRecenterPopup = true;
    mRewardData.clear();
    RefreshEntries();
    SetupRoad();
    ShowLockedCosmetics();
    ScrollToOwnEntry();
    mRoutines.Start(PlayEntrySequence());
}

Routine CareerRoadScreen::PlayEntrySequence()
{
    // The sound waits a frame, so it starts after the work of OnEnter is done.
    co_await NextFrame();
    if (presentation::AudioManager::exists())
        presentation::AudioManager::instance().Play(presentation::Sound::VerticalScrollStadium);
}

void CareerRoadScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    const UICareerRoadEntry* own = OwnEntry();
    if (!own || !roadScroll)
        return;
    // The tier is out of sight once it has wholly left the view, at one edge or the other.
    const scene::Rect view = roadScroll.canvasRect();
    const scene::Rect tier = own->node.canvasRect();
    // Here y grows downwards. With a view from 100 to 500, a tier 80 high at 10 ends at 90 and is
    // above, one at 510 is below, and one at 60 still shows in part.
    const bool isAbove = tier.y + tier.height < view.y;
    const bool isBelow = tier.y > view.y + view.height;
    UpdatePopupState(isAbove || isBelow, isAbove);
}

void CareerRoadScreen::RefreshEntries()
{
    const auto& look = game::Game::instance().team().teamCustomisationUserData();
    const model::Databases& databases = model::Databases::instance();
    // Without a customisation record both lists stay empty, which ShowLockedCosmetics shows as
    // everything unlocked.
    mLockedKitEntries = look ? databases.teamKitDatabase().GetLockedEntries(*look) : model::TeamKitDatabase::Entries{};
    mLockedEmblemEntries =
        look ? databases.teamEmblemDatabase().GetLockedEntries(*look) : model::TeamEmblemDatabase::Entries{};
}

void CareerRoadScreen::SetupRoad()
{
    // The top of the road is the last level, so the road is laid from it down to the first.
    mRewardData = model::Databases::instance().careerXPDatabase().data;
    const model::CareerXPUserData& record = game::Game::instance().careerXPManager.careerXPUserData();
    const int count = static_cast<int>(mRewardData.size());
    roadEntries.Show(count, [&](UICareerRoadEntry& entry, int i) {
        // With 10 levels, row 0 takes index 9 and row 9 takes index 0.
        entry.Setup(mRewardData[count - 1 - i], record, [this](int levelID) { OnClaim(levelID); });
    });
}

void CareerRoadScreen::ShowLockedCosmetics()
{
    const bool allUnlocked = mLockedKitEntries.empty() && mLockedEmblemEntries.empty();
    allUnlockedContainer.SetActive(allUnlocked);
    lockedCosmeticsLabel.SetActive(!allUnlocked);
    lockedCosmeticsLabel.SetText(
        Localisation::Localise(kLockedCosmetics, {.intValue1 = static_cast<int>(mLockedKitEntries.size()),
                                                  .intValue2 = static_cast<int>(mLockedEmblemEntries.size())}));
    const int kits = static_cast<int>(mLockedKitEntries.size());
    // With 4 kits and 5 emblems 6 previews are shown: places 0 to 3 hold the kits, and places 4
    // and 5 hold emblems 0 and 1.
    const int shown = std::min(kPreviewsShown, kits + static_cast<int>(mLockedEmblemEntries.size()));
    lockedPreviews.Show(shown, [&](scene::Image image, int i) {
        image.SetSprite(i < kits ? presentation::Art::Kit(*mLockedKitEntries[i])
                                 : presentation::Art::Emblem(*mLockedEmblemEntries[i - kits]));
    });
}

void CareerRoadScreen::OnClaim(int levelID)
{
    game::Game::instance().careerXPManager.RequestClaimTierRewards(levelID, lifetime.Guard([this] { SetupRoad(); }));
}

UICareerRoadEntry* CareerRoadScreen::OwnEntry() const
{
    const int level = game::Game::instance().careerXPManager.careerXPUserData().tierID;
    // Inactive rows are passed over, since a hidden row could still carry an old level. If no
    // active row has the player's level the result is null, which both callers check for.
    for (int i = 0; i < roadEntries.itemCount(); ++i)
        if (UICareerRoadEntry* entry = roadEntries.Get(i);
            entry && entry->node.activeSelf() && entry->levelID() == level)
            return entry;
    return nullptr;
}

void CareerRoadScreen::ScrollToOwnEntry() const
{
    if (const UICareerRoadEntry* own = OwnEntry(); own && roadScroll)
    {
        // The offset depends on where the row lies, so the layout is brought up to date before it
        // is measured.
        own->node.ForceLayout();
        roadScroll.SetOffset(roadScroll.OffsetToShow(own->node));
    }
}

void CareerRoadScreen::OnActionButton()
{
    UIManager& manager = UIManager::instance();
    const UIScreen* current = manager.currentScreen();
    // The manager may already name the home screen as current while this button is in use; it is
    // then refreshed instead of changed to.
    if (current && current->ScreenType() == game::Screen::HomeScreen)
        manager.RefreshCurrentScreen(true);
    else
        manager.ChangeScreen(game::Screen::HomeScreen, true);
}

void CareerRoadScreen::OnRecenterButton()
{
    // The pop-up is put away at once, without waiting for the next update to find the tier in
    // view.
    UpdatePopupState(false, false);
    ScrollToOwnEntry();
}

void CareerRoadScreen::UpdatePopupState(bool show, bool entryAbove)
{
    // Only a flip of the flag plays anything, so OnUpdate can call this every time without
    // starting an animation over.
    if (show == mShowRecenterPopup)
        return;
    // Stored before the animator is checked, so isRecenterPopupShown also follows the tier in a
    // layout without a pop-up.
    mShowRecenterPopup = show;
    if (!popupAnimator)
        return;
    if (show)
        (entryAbove ? popupAnimatorTop : popupAnimator).Play("RecenterPopup");
    else
    {
        // When hiding, the call does not tell which edge had the pop-up, so the outro is played at
        // both.
        popupAnimatorTop.Play("RecenterPopupOutro");
        popupAnimator.Play("RecenterPopupOutro");
    }
}

}
