#pragma once

#include "game/ports/ScreenRequests.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/framework/navigation/sections/UINavSectionController.h"
#include "ui/store/ShopEntries.h"
#include "ui/store/StoreRewardWidgets.h"

namespace ui
{

/// The shop of the front end: bundles, the player's unopened packs, packs, Influence and consumables, side by side on
/// one paged strip with a tab for each, and the free rewards for adverts. It is rebuilt from the store's products at
/// every entry and after every purchase, and fetches the store anew when the day turns while it is open. Other
/// screens open it at a section or at one bundle.
class StoreScreen : public UIScreen
{
public:
    using Mode = game::StoreMode;
    using Requests = std::tuple<game::RefreshStore, game::StoreSection, game::StoreBundle>;

    /// Seconds of real time between two looks at the store's day.
    static constexpr float kStoreTimeCheckSeconds = 60;

    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    void OnRequest(const game::RefreshStore&) { RefreshData(); }
    void OnRequest(const game::StoreSection& request) { SetStoreScrollTarget(request.mode); }
    void OnRequest(const game::StoreBundle& request) { SetStoreScrollTarget(request.storeItemID); }

    void RefreshData();
    void SetStoreScrollTarget(Mode mode);
    /// False when no bundle tile shows the product.
    bool SetStoreScrollTarget(const std::string& storeItemId);
    /// Sets each tab to whether it is the section's, without snapping the pager.
    void ActivateSection(UINavSectionType section);
    void OnToggleSelected(bool value, UINavSectionType section);
    void ToggleInventoryPackWidget(bool show);
    void OnPackURLButton();
    void UpdateStoreTime();
    void OnNewStoreDataRequested();
    void SetupDailyReward();

    /// The section that a deep link to the mode snaps to when its tab is on already.
    static UINavSectionType SectionOf(Mode mode);

    Mode currentMode() const { return mCurrentMode; }
    float updateTimer() const { return mUpdateTimer; }
    bool isInventoryToggleShown() const;
    /// The products that each grid shows, in order.
    std::vector<std::string> ShownProducts(std::string_view grid) const;

private:
    void OnCreate() override;
    void FillBundles(const std::vector<std::shared_ptr<game::StoreProduct>>& bundles);
    void FollowSections();

    GridList<UIStoreScreenBundleShopEntry> bundlesGrid{this, "bundlesGrid"};
    GridList<UICurrencyShopEntry> influenceGrid{this, "influenceGrid"};
    GridList<UICurrencyShopEntry> energyGrid{this, "energyGrid"};
    GridList<UICurrencyShopEntry> fitnessGrid{this, "fitnessGrid"};
    GridList<UIPlayerPackShopEntry> packGrid{this, "packGrid"};
    scene::Node storeBundlesContainer{this, "storeBundlesContainer"};
    scene::Node noBundlesContainer{this, "noBundlesContainer"};
    scene::Node regularTokenContainers{this, "regularTokenContainers"};
    scene::Node saleTokenContainers{this, "saleTokenContainers"};
    scene::Label saleTokenTimers{this, "saleTokenTimers"};
    scene::Many<scene::Label> timerLabels{this, "timerLabels"};
    scene::Label dailyRewardRefreshTime{this, "dailyRewardRefreshTime"};
    scene::Button viewPackURLButton{this, "viewPackURLButton"};
    scene::One<UIStoreAdRewardsWidget> m_AdWidget{this, "m_AdWidget"};
    scene::One<UStoreAdPlayerRewardWidget> freeRewardsPlayerWidget{this, "freeRewardsPlayerWidget"};
    scene::One<UIPlayerPackTutorialEntry> tutorialPack{this, "tutorialPack"};
    scene::One<UIPlayerPackInventoryWidget> m_PackInventory{this, "m_PackInventory"};
    scene::Many<scene::Toggle> navigationToggles{this, "navigationToggles"};
    scene::One<UINavSectionController> m_NavSectionController{this, "m_NavSectionController"};
    scene::Many<UINavSection> sections{this, "section"};

    std::vector<UINavSectionType> navigationSectionTypes;
    Mode mCurrentMode = Mode::None;
    float mUpdateTimer = kStoreTimeCheckSeconds;
    /// While code sets the tabs, their listeners stay quiet.
    bool mIsSettingToggles = false;
    bool mIsEntered = false;
    /// A deep link that came before the pager was ready, and is followed at the entry.
    std::optional<Mode> mPendingMode;
    std::optional<std::string> mPendingBundle;
    Lifetime mSectionsFollowed;
};

}
