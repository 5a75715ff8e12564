/*
 * Builds the store screen from the store's products and steers its paged strip of sections.
 * RefreshData sorts the listed products into the grids, and OnEnter runs it before following a
 * deep link, because a bundle link is looked up among the filled tiles. Tabs and pager drive each
 * other: a tab that goes on snaps the strip through OnToggleSelected, while a section that is
 * entered sets the tabs through ActivateSection, with mIsSettingToggles stopping the echo. Links
 * that arrive while the screen is not entered are kept in mPendingMode or mPendingBundle until the
 * next entry. OnUpdate looks at the store's day about once a minute.
 */
#include "ui/store/StoreScreen.h"

#include "app/App.h"
#include "client/data/TimeManager.h"
#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/economy/StoreManager.h"
#include "model/design/FeatureToggleDesignData.h"
#include "model/design/StoreDesignData.h"
#include "platform/core/FrameLoop.h"
#include "services/Services.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"

namespace ui
{

namespace
{

using game::StoreProduct;

/// The deep link to a bundle lands a little past the middle of its tile.
constexpr float kBundleSnapOffset = 20;

std::string ShortDuration(TimeSpan remaining)
{
    return GameUtility::GetSimpleTimeSpanString(remaining, true);
}

// Season items stay out even when the toggle is on, because they are tested first. The toggle adds
// invisible bundles only; an invisible pack or currency stays unlisted, and so does an invisible
// bundle when there is no toggle data.
bool IsListed(const StoreProduct& product)
{
    if (product.IsSeasonItem())
        return false;
    if (product.IsVisible())
        return true;
    const auto toggles = model::FeatureToggleDesignData::instance();
    return product.IsBundlePurchase() && toggles && toggles->IsFeatureActive(model::Features::ShowAllBundles);
}

/// Limited-time products first, each group in the catalogue's order.
std::vector<std::shared_ptr<StoreProduct>> LimitedFirst(std::vector<std::shared_ptr<StoreProduct>> products)
{
    // The partition has to be stable to keep the catalogue's order inside both groups: A, B
    // limited, C, D limited becomes B, D, A, C. The list is taken by value, so the caller's own
    // order is not touched.
    std::ranges::stable_partition(products, [](const auto& product) { return product->IsLimitedTimePurchase(); });
    return products;
}

// Reuses the grid's rows in three steps that must stay in this order: rewind, take a row for each
// product, hide the rows left over. If five rows were shown and three products come now, the last
// two are hidden; an empty list hides them all.
template <class Entry>
void Fill(GridList<Entry>& grid, const std::vector<std::shared_ptr<StoreProduct>>& products)
{
    grid.ResetFromNextIndex();
    for (const auto& product : products)
        if (Entry* entry = grid.GetOrCreateNextItem())
            entry->Setup(product);
    grid.HideFromNextIndex();
}

// Reads the tiles rather than the product list, so a tile that hid itself during Setup is not
// counted.
template <class Entry>
std::vector<std::string> ShownIn(const GridList<Entry>& grid)
{
    std::vector<std::string> ids;
    for (int index = 0; index < grid.itemCount(); ++index)
        if (const Entry* entry = grid.Get(index); entry->node.activeSelf() && entry->storeProduct())
            ids.push_back(entry->storeProduct()->id());
    return ids;
}

}

void StoreScreen::OnCreate()
{
    // Either pointer may be null here, as the rest of the screen checks both before use.
    widgets = {m_NavSectionController.get(), m_PackInventory.get()};
    // Runs parallel to navigationToggles: the same index means the same tab in both lists. OnStart
    // and ActivateSection rely on this, so the list has to be filled before they run.
    for (const scene::Toggle& toggle : navigationToggles)
        navigationSectionTypes.push_back(SectionTypeOf(toggle));
}

void StoreScreen::OnStart()
{
    UIScreen::OnStart();
    // Sections are wider than the view, so a drag is let go where it ends and only the tabs snap.
    if (m_NavSectionController)
        m_NavSectionController->m_ActivateToggleOnly = true;
    viewPackURLButton.OnClick(lifetime, [this] { OnPackURLButton(); });
    for (int index = 0; index < navigationToggles.size(); ++index)
        navigationToggles[index].OnValueChanged(lifetime, [this, section = navigationSectionTypes[index]](bool isOn) {
            // ActivateSection changes tabs to match a strip that has already moved; without this
            // test each change would snap the strip again.
            if (!mIsSettingToggles)
                OnToggleSelected(isOn, section);
        });
    FollowSections();
}

void StoreScreen::FollowSections()
{
    // The connections hang on a lifetime of their own, renewed first, so that following the
    // sections again replaces the old connections instead of doubling them.
    mSectionsFollowed.Renew();
    for (UINavSection* section : sections)
        section->OnSectionEnter.Connect(mSectionsFollowed,
                                        [this, type = section->sectionType] { ActivateSection(type); });
}

void StoreScreen::OnEnter()
{
    if (m_NavSectionController)
        UIManager::instance().navSectionManager.TryRegisterController(*m_NavSectionController);
    UIScreen::OnEnter();
    // Has to be set before the deep links below are followed, or SetStoreScrollTarget would only
    // put them back among the pending ones.
    mIsEntered = true;
    viewPackURLButton.SetActive(app::App::HasPackInformationPage());
    RefreshData();
    SetupDailyReward();
    if (m_PackInventory)
        m_PackInventory->Setup(*this);
    if (m_AdWidget)
        m_AdWidget->Setup();
    if (freeRewardsPlayerWidget)
        freeRewardsPlayerWidget->RefreshData();
    if (tutorialPack)
        tutorialPack->Setup();

    // The exchange empties the pending link as it is read, so a later entry does not follow it
    // again. A bundle goes before a mode, and Bundles is the choice only while no mode has ever
    // been set.
    if (const auto bundle = std::exchange(mPendingBundle, std::nullopt))
        SetStoreScrollTarget(*bundle);
    else if (const auto mode = std::exchange(mPendingMode, std::nullopt))
        SetStoreScrollTarget(*mode);
    else if (mCurrentMode == Mode::None)
        SetStoreScrollTarget(Mode::Bundles);
    services::Services::instance().analytics.firebase.SendBasicEvent(services::FirebaseAnalyticsEvents::STORE_VISITED);
}

void StoreScreen::OnExit()
{
    // From here on a deep link waits for the next entry instead of moving a strip that is not on
    // view.
    mIsEntered = false;
    UIScreen::OnExit();
}

void StoreScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    // Unscaled time keeps the check running at its real pace when the game's time is slowed or
    // paused.
    mUpdateTimer += FrameLoop::instance().frame().unscaledDeltaTime;
    if (mUpdateTimer <= kStoreTimeCheckSeconds)
        return;
    mUpdateTimer = 0;
    UpdateStoreTime();
}

// The grids

void StoreScreen::RefreshData()
{
    UpdateStoreTime();
    const DateTime now = client::TimeManager::UTCNow();
    const auto design = model::StoreDesignData::instance();
    const bool isTokenSale = design && design->IsTokenSaleActive(now);
    regularTokenContainers.SetActive(!isTokenSale);
    saleTokenContainers.SetActive(isTokenSale);

    // The tests below are independent of each other, so a product that answers to several kinds is
    // put into several grids. Without a running game the lists stay empty, and the grids are
    // cleared all the same.
    std::vector<std::shared_ptr<StoreProduct>> bundles, influence, energy, teaBreaks, packs;
    if (game::Game::isActive())
        for (const auto& product : game::Game::instance().storeManager.storeItems())
        {
            if (!IsListed(*product))
                continue;
            // Kits and badges can also count as bundles, but get no tile in this grid.
            if (product->IsBundlePurchase() && !product->IsKitPurchase() && !product->IsBadgePurchase())
                bundles.push_back(product);
            if (product->IsInfluncePurchase())
            {
                influence.push_back(product);
                // One label serves the whole sale, so with several products on sale it shows the
                // time of the last one in the catalogue.
                if (product->IsItemOnSale())
                    saleTokenTimers.SetText(ShortDuration(product->GetItemTimeRemaining()));
            }
            if (product->IsEnergyPurchase())
                energy.push_back(product);
            if (product->IsTeabreakPurchase())
                teaBreaks.push_back(product);
            if (product->IsPackPurchase() && !product->IsConsumablePurchase())
                packs.push_back(product);
        }

    FillBundles(LimitedFirst(bundles));
    Fill(influenceGrid, influence);
    Fill(energyGrid, energy);
    Fill(fitnessGrid, teaBreaks);
    Fill(packGrid, LimitedFirst(packs));
    if (freeRewardsPlayerWidget)
        freeRewardsPlayerWidget->node.SetSiblingIndex(0);
    // The store's time was looked at on the way in, so the next look is a full interval away.
    mUpdateTimer = 0;
}

void StoreScreen::FillBundles(const std::vector<std::shared_ptr<StoreProduct>>& bundles)
{
    Fill(bundlesGrid, bundles);
    // A tile hides itself when its product is no longer offered, so the section counts what is left.
    const bool hasBundles = !ShownIn(bundlesGrid).empty();
    storeBundlesContainer.SetActive(hasBundles);
    noBundlesContainer.SetActive(!hasBundles);
}

// Takes the grids' own field names; an unknown name gives an empty list, the same answer as a grid
// that shows nothing.
std::vector<std::string> StoreScreen::ShownProducts(std::string_view grid) const
{
    if (grid == "bundlesGrid")
        return ShownIn(bundlesGrid);
    if (grid == "influenceGrid")
        return ShownIn(influenceGrid);
    if (grid == "energyGrid")
        return ShownIn(energyGrid);
    if (grid == "fitnessGrid")
        return ShownIn(fitnessGrid);
    if (grid == "packGrid")
        return ShownIn(packGrid);
    return {};
}

// Deep links and tabs

UINavSectionType StoreScreen::SectionOf(Mode mode)
{
    switch (mode)
    {
    case Mode::Packs:
        return UINavSectionType::Packs;
    case Mode::Currency:
        return UINavSectionType::Tokens;
    case Mode::Consumable:
        return UINavSectionType::Consumables;
    default:
        return UINavSectionType::Bundles;
    }
}

void StoreScreen::SetStoreScrollTarget(Mode mode)
{
    mCurrentMode = mode;
    // Before the entry the pager has not been registered, so the link waits for it.
    if (!mIsEntered)
    {
        mPendingMode = mode;
        return;
    }
    // The mode's number is used as the tab's index, so the tabs in the scene must stand in the
    // order of the modes. A mode with no tab is kept as the current one but moves nothing.
    const int index = static_cast<int>(mode);
    if (index < 0 || index >= navigationToggles.size())
        return;
    const scene::Toggle toggle = navigationToggles[index];
    // A tab that is already on reports no change when it is set on again, so the snap is asked for
    // directly. Otherwise the tab's listener does it, with the section type of that tab.
    if (toggle.isOn())
        OnToggleSelected(true, SectionOf(mode));
    else
        toggle.SetIsOn(true);
}

bool StoreScreen::SetStoreScrollTarget(const std::string& storeItemId)
{
    if (!mIsEntered)
    {
        // The answer is false although the link is kept, as it is not yet known whether a tile
        // shows the product.
        mPendingBundle = storeItemId;
        return false;
    }
    for (int index = 0; index < bundlesGrid.itemCount(); ++index)
    {
        const UIStoreScreenBundleShopEntry* entry = bundlesGrid.Get(index);
        // Pooled tiles that are hidden can still hold an old product, so they must not match.
        if (!entry->node.activeSelf() || !entry->storeProduct() || entry->storeProduct()->id() != storeItemId)
            continue;
        if (m_NavSectionController)
        {
            // The tile's width is read on the next line, so the layout has to be current. A tile
            // 300 wide gives an offset of 20 + 150 = 170.
            m_NavSectionController->node.ForceLayout();
            m_NavSectionController->SnapTo(entry->node, kBundleSnapOffset + entry->node.rect().width / 2);
        }
        return true;
    }
    return false;
}

void StoreScreen::ActivateSection(UINavSectionType section)
{
    mIsSettingToggles = true;
    // Only tabs whose state differs are set. The flag spans the whole loop because switching
    // sections changes two tabs, one on and one off.
    for (int index = 0; index < navigationToggles.size(); ++index)
        if (const bool isOn = section == navigationSectionTypes[index]; navigationToggles[index].isOn() != isOn)
            navigationToggles[index].SetIsOn(isOn);
    mIsSettingToggles = false;
}

// A section wider than the view is shown from its start, where its first tiles are.
void StoreScreen::OnToggleSelected(bool value, UINavSectionType section)
{
    // A tab going off is ignored; the one that goes on in its place does the snapping.
    if (!value || !UIManager::exists() || !m_NavSectionController)
        return;
    // The grids may just have been filled, and their pages not measured again yet.
    m_NavSectionController->node.ForceLayout();
    for (const UINavSection* page : sections)
        if (page->sectionType == section && page->node.activeSelf())
        {
            const float viewWidth = m_NavSectionController->scrollRect.rect().width;
            const float pageWidth = page->node.rect().width;
            // With a view of 1000, a page of 1600 gives an offset of -300, which moves the snap
            // from the page's middle to its start. A page of 600 would give 200, which is cut to
            // 0.
            m_NavSectionController->SnapTo(page->node, std::min(0.0f, (viewWidth - pageWidth) / 2));
        }
}

void StoreScreen::ToggleInventoryPackWidget(bool show)
{
    // The index is used unchecked, so the scene must have a tab at the Inventory mode's place.
    const int index = static_cast<int>(Mode::Inventory);
    navigationToggles[index].SetActive(show);
    // The page goes with its tab, so the pager never stops on an empty one.
    for (const UINavSection* section : sections)
        if (section->sectionType == UINavSectionType::Inventory)
            section->SetActive(show);
}

bool StoreScreen::isInventoryToggleShown() const
{
    const int index = static_cast<int>(Mode::Inventory);
    return navigationToggles[index].activeSelf();
}

void StoreScreen::OnPackURLButton()
{
    if (app::App::exists())
        app::App::instance().OpenPackInformation();
}

// The store's day

void StoreScreen::UpdateStoreTime()
{
    if (!game::Game::isActive())
        return;
    game::StoreManager& store = game::Game::instance().storeManager;
    const std::string untilNewDeals = ShortDuration(store.GetTimeToNewDailyDeals());
    for (const scene::Label& label : timerLabels)
        label.SetText(untilNewDeals);
    // The store holds the loading dialog while the new day's store is fetched.
    store.UpdateStoreTime(lifetime.Guard([this] { OnNewStoreDataRequested(); }));
}

void StoreScreen::OnNewStoreDataRequested()
{
    if (UIManager::exists())
        UIManager::instance().RefreshCurrentScreen(true);
}

void StoreScreen::SetupDailyReward()
{
    const DateTime now = client::TimeManager::UTCNow();
    // Counts to the next midnight UTC: at 21:30 the label gets 2 hours and 30 minutes.
    dailyRewardRefreshTime.SetText(ShortDuration(StartOfDay(now) + std::chrono::days(1) - now));
}

}
