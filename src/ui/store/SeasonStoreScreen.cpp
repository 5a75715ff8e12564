/*
 * Fills the shop of the running season with tiles for the season items that buy packs. Entering
 * the screen rebuilds it: both grids rewind, tiles are taken again from the front, and those left
 * over are hidden. The same open flag picks which of the two containers shows.
 */
#include "ui/store/SeasonStoreScreen.h"

#include "client/data/TimeManager.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/economy/StoreManager.h"
#include "model/design/GlobalDataBlocks.h"
#include "ui/store/StoreTexts.h"

namespace ui
{

namespace
{

constexpr TextId kSeasonNumber = StoreText(86);

}

void SeasonStoreScreen::OnEnter()
{
    UIScreen::OnEnter();
    RefreshData();
}

// The store is open only while a season runs and one of its two periods is on; otherwise it says so.
void SeasonStoreScreen::RefreshData()
{
    packGrid.ResetFromNextIndex();
    playerGrid.ResetFromNextIndex();
    const auto seasons = model::SeasonGlobalData::instance();
    const DateTime now = client::TimeManager::UTCNow();
    const auto season = seasons ? seasons->GetActiveSeason() : std::nullopt;
    // A season is found only through seasons, so testing it first keeps a null pointer from being
    // used.
    mIsOpen = season && seasons->IsStoreOpen(now) && game::Game::isActive();
    if (mIsOpen)
    {
        seasonName.SetText(Localisation::Localise(kSeasonNumber, {.intValue1 = season->iteration}));
        for (const auto& product : game::Game::instance().storeManager.storeItems())
            if (product->IsSeasonItem() && product->IsPackPurchase())
                if (UIPlayerPackShopEntry* entry = packGrid.GetOrCreateNextItem())
                    entry->Setup(product);
    }
    packGrid.HideFromNextIndex();
    playerGrid.HideFromNextIndex();
    seasonContainer.SetActive(mIsOpen);
    noSeasonContainer.SetActive(!mIsOpen);
}

}
