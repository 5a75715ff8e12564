/*
 * Drives two store dialogs: one leads a player who is short of a currency to the store, the other
 * pages through the cards that a pack can hold. Each Show overload stores its request or event
 * first, then fills the scene from that copy, so the button handlers wired in OnStart work on
 * stored state. In the upsell, the page index and its maximum are set in Show, moved by the two
 * page handlers and read by PopulateGrid. Leaving for the store locks the upsell until the new
 * screen is ready, and Hide then drops its cards and event.
 */
#include "ui/store/StoreDialogs.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/StoreManager.h"
#include "model/databases/Databases.h"
#include "presentation/graphics/UIColors.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <cmath>

namespace ui
{

namespace
{

/// The shown rating of a card, as the pack's bands are compared with it.
int ShownRating(float ovr01)
{
    // Rounds up, so 0.843 shows as 85. Cards and band limits must both pass through here, or a
    // card could fall on the wrong side of its band.
    return static_cast<int>(std::ceil(ovr01 * 100.0f));
}

}

// Short of funds

void UIInsufficientFundsDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    using game::StoreMode;
    goToStoreInfluenceButton.OnClick(lifetime, [this] { GoToStore(StoreMode::Currency); });
    goToStoreMoneyButton.OnClick(lifetime, [this] { GoToStore(StoreMode::Currency); });
    goToStoreEnergyButton.OnClick(lifetime, [this] { GoToStore(StoreMode::Consumable); });
}

void UIInsufficientFundsDialogBox::Show(const model::FinanceModifyData& request)
{
    mRequest = request;
    UIDialogBox::Show();
    SetupData();
}

void UIInsufficientFundsDialogBox::SetupData()
{
    const game::FinancesManager* wallet = game::Game::isActive() ? &game::Game::instance().financesManager : nullptr;
    const auto canAfford = [&](int amount, model::Currency currency) {
        // Without an active game there is no wallet, and every amount counts as affordable, so no
        // container is switched on.
        return !wallet || wallet->CanAffordTransaction(amount, currency);
    };
    const bool isInfluenceShort = !canAfford(mRequest.influenceAmount, model::Currency::Influence);
    const bool isMoneyShort = !canAfford(mRequest.moneyAmount, model::Currency::Money);
    influenceStoreContainer.SetActive(isInfluenceShort);
    moneyStoreContainer.SetActive(isMoneyShort && !isInfluenceShort);
    // Clears what an earlier ShowForEnergy may have left on, as the same dialog serves both uses.
    energyStoreContainer.SetActive(false);
}

// Makes no wallet check: the caller has already found energy short. All three containers are set,
// because the last Show may have left another one on.
void UIInsufficientFundsDialogBox::ShowForEnergy()
{
    UIDialogBox::Show();
    influenceStoreContainer.SetActive(false);
    moneyStoreContainer.SetActive(false);
    energyStoreContainer.SetActive(true);
    if (energyWidget)
        energyWidget->Setup(model::Currency::Energy);
}

// The store opens at the section that sells what is short. The dialog goes at once, even when no change can start.
void UIInsufficientFundsDialogBox::GoToStore(game::StoreMode section)
{
    Hide();
    if (UIManager::exists())
        UIManager::instance().Open(game::StoreSection{section});
}

// The pack upsell

void UIPackUpsaleDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    pageLeft.OnClick(lifetime, [this] { OnPageLeft(); });
    pageRight.OnClick(lifetime, [this] { OnPageRight(); });
    storeButton.OnClick(lifetime, [this] { OnStoreButton(); });
}

std::vector<model::PlayerDatabaseEntry> UIPackUpsaleDialogBox::EligiblePlayers(const model::PackDatabaseEntry& pack)
{
    const std::vector<model::FloatRangeProbData>& bands = pack.premiumDropTable.ovrBands;
    // Calling back() on an empty vector is undefined, so a pack without bands yields no cards.
    if (bands.empty())
        return {};
    // Only the last band is read, so the bands must be in rising order. With a last max of 0.843
    // the ceiling is 85: a card at 0.848 is kept, and one at 0.851 shows as 86 and is left out.
    const int ceiling = ShownRating(bands.back().max);
    std::vector<model::PlayerDatabaseEntry> players;
    for (const model::PlayerDatabaseEntry& player :
         model::Databases::instance().playerDatabase().GetPlayerList(pack.GetVariant()))
        if (ShownRating(player.ovr01) <= ceiling && !player.HasFlag(model::PlayerFlag::PTC) &&
            !player.HasFlag(model::PlayerFlag::EVENT))
            players.push_back(player);
    // Sorts on the raw rating, not the shown one: 0.848 comes before 0.843 though both show 85.
    // Equal cards keep the database's order.
    std::ranges::stable_sort(players, std::ranges::greater{}, &model::PlayerDatabaseEntry::ovr01);
    return players;
}

void UIPackUpsaleDialogBox::Show(const model::StoreBundleEvent& event)
{
    UIDialogBox::Show();
    mUpsellEvent = event;
    // Cleared before the lookup, so that an unknown pack ID gives an empty grid and not the last
    // event's cards.
    mPlayers.clear();
    if (const model::PackDatabaseEntry* pack = model::Databases::instance().packDatabase().GetPack(event.upsellPackID))
    {
        const model::Variant variant = pack->GetVariant();
        if (const std::optional<TextId> name = model::LocalisationIDOf(variant))
            packLabel.SetText(Localisation::Localise(*name));
        backing.SetSprite(presentation::UIColors::instance().GetVariantBacking(variant));
        if (packData)
            packData->Setup(*pack);
        mPlayers = EligiblePlayers(*pack);
    }
    const int perPage = std::max(1, itemsPerPage());
    mPageIndex = 0;
    // Rounds the page count up and keeps at least one page. 13 cards at 6 a page give 18 / 6 = 3
    // pages and a last index of 2; no cards give index 0.
    mMaxPageIndex = std::max(1, (playerCount() + perPage - 1) / perPage) - 1;
    PopulateGrid();
    if (game::Game::isActive())
        game::Game::instance().storeManager.OnUpsellSeen(event.GetUniqueID());
    // Undoes the lock that OnStoreButton sets, which Hide leaves in place.
    canvasGroup.SetInteractable(true);
}

void UIPackUpsaleDialogBox::PopulateGrid()
{
    // Must be the same lower limit of one as in Show, or the page index and the slices would
    // disagree.
    const int perPage = std::max(1, itemsPerPage());
    const int first = mPageIndex * perPage;
    // The last page may be partly filled: with 13 cards at 6 a page, page index 2 starts at card
    // 12 and shows 1.
    const int count = std::clamp(playerCount() - first, 0, perPage);
    gridList.Show(count, [&](UIPlayerData& card, int index) {
        card.Setup(mPlayers[first + index], UIPlayerData::KitMode::Count);
    });
    UpdatePagesState();
}

void UIPackUpsaleDialogBox::UpdatePagesState()
{
    pageContainer.SetActive(mMaxPageIndex > 0);
    // With a single page the whole container is hidden, so its buttons and label are left as they
    // were.
    if (mMaxPageIndex <= 0)
        return;
    pageLeft.SetInteractable(mPageIndex > 0);
    pageRight.SetInteractable(mPageIndex < mMaxPageIndex);
    pageLabel.SetText(GameUtility::LabelText::Fraction(mPageIndex + 1, mMaxPageIndex + 1));
}

void UIPackUpsaleDialogBox::OnPageLeft()
{
    // This method is public, so it keeps the index in range itself and doesn't rely on the button
    // being disabled.
    if (mPageIndex <= 0)
        return;
    --mPageIndex;
    PopulateGrid();
}

void UIPackUpsaleDialogBox::OnPageRight()
{
    if (mPageIndex >= mMaxPageIndex)
        return;
    ++mPageIndex;
    PopulateGrid();
}

// The store opens at the event's last bundle, which it shows among its own.
void UIPackUpsaleDialogBox::OnStoreButton()
{
    if (!UIManager::exists() || !mUpsellEvent || mUpsellEvent->itemIDs.empty())
        return;
    UIManager& manager = UIManager::instance();
    // A change already under way would drop this one, and the dialog would be left locked.
    if (manager.isChangingScreen())
        return;
    // Stays locked until the callback hides the dialog, so a second tap can't ask for another
    // screen change.
    canvasGroup.SetInteractable(false);
    manager.Open(game::StoreBundle{mUpsellEvent->itemIDs.back()}, true, {},
                 lifetime.Guard([this](UIScreen&) { Hide(); }));
}

void UIPackUpsaleDialogBox::Hide()
{
    UIDialogBox::Hide();
    mPlayers.clear();
    // With the event gone, OnStoreButton does nothing until the next Show.
    mUpsellEvent.reset();
    // Closed on home, the next dialog of its start-up chain follows; gone to the store, the chain ends here.
    if (UIManager::exists())
        if (UIScreen* screen = UIManager::instance().currentScreen())
            screen->ContinueStartUpDialogs();
}

}
