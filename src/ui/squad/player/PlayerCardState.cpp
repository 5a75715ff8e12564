#include "ui/squad/player/PlayerCardState.h"

#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/economy/AuctionManager.h"
#include "model/design/DesignData.h"
#include "model/team/Team.h"
#include "model/text/Icons.h"
#include "ui/controls/Timers.h"

namespace ui
{

namespace PlayerCardState
{

int MissingFitness(const model::Cricketer& card)
{
    return card.fitnessMax() - card.fitnessNum();
}

bool OffersAdvertRecovery(const model::Cricketer& card)
{
    const auto design = model::DesignData::instance();
    return design && design->fitnessRecoveredWatchAd <= static_cast<float>(MissingFitness(card));
}

model::AuctionUserData::Listing Listing(const model::Cricketer& card)
{
    if (!game::Game::isActive() || card.uid.empty())
        return {};
    return game::Game::instance().auctionManager.GetItem(card.uid);
}

std::string QuickSellText(const model::Cricketer& card)
{
    const auto design = model::DesignData::instance();
    const model::MarketplaceDesignData* band =
        design ? model::Marketplace::GetDesignData(design->sellDesignData, card.data()) : nullptr;
    if (!band || band->quicksellSC.empty())
        return {};
    return GameUtility::GetAutoScaledCurrencyString(band->GetQuicksellSC(ToIndex(card.variant)),
                                                    GameUtility::CurrencyMode::Full, model::Currency::Money, true,
                                                    true);
}

std::string SignedWhole(float value)
{
    return GameUtility::GetIntStringWithSign(value);
}

bool IsCaptain(const model::Cricketer& card)
{
    return game::Game::isActive() && !card.uid.empty() && game::Game::instance().team().GetCaptainID() == card.uid;
}

}

PlayerCardTimers::~PlayerCardTimers()
{
    mListingCountdown.Stop();
    mFitnessCountdown.Stop();
}

void PlayerCardTimers::Forget()
{
    mFitnessUpdateTime = 0;
    mTransferListEndTime = 0;
}

void PlayerCardTimers::Refresh(const scene::Label& listingLabel, const scene::Label& fitnessLabels,
                               std::function<void()> onListingEnd)
{
    const auto format = [](TimeSpan remaining) { return GameUtility::GetSimpleTimeSpanString(remaining, true); };
    const DateTime now = game::Game::instance().now();
    mListingCountdown.Stop();
    mListingCountdown = {};
    if (mTransferListEndTime > 0)
        mListingCountdown = GameUtility::AutoUpdateTimer(
            FromTicks(mTransferListEndTime) - now,
            [this, onListingEnd = std::move(onListingEnd)] {
                mListingCountdown = {};
                if (onListingEnd)
                    onListingEnd();
            },
            format, listingLabel);
    mFitnessCountdown.Stop();
    mFitnessCountdown = {};
    if (mFitnessUpdateTime > 0)
        mFitnessCountdown = GameUtility::AutoUpdateTimer(
            FromTicks(mFitnessUpdateTime) - now, [this] { mFitnessCountdown = {}; }, format, fitnessLabels);
}

}
