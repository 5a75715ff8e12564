/*
 * Answers questions about a single card for the dialogs, starts its recovery and runs its two
 * countdowns. The functions keep no state: they read the design data or the running game on each
 * call and mostly fall back to an empty or false result when either is absent. PlayerCardTimers
 * does hold state: its owner forgets the old times, remembers new ones and then calls Refresh.
 */
#include "ui/squad/player/PlayerCardState.h"

#include "foundation/text/Formatting.h"

#include "game/Game.h"
#include "game/career/FitnessManager.h"
#include "game/economy/AuctionManager.h"
#include "model/design/DesignData.h"
#include "model/team/Team.h"
#include "model/text/Icons.h"
#include "services/Services.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include <fmt/format.h>

#include <cmath>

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
    // Compared with the whole amount, so no part of it is wasted: if an advert gives 20, a card
    // lacking 25 gets the offer and one lacking 15 does not.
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
    const std::optional<int> value =
        design ? model::Marketplace::GetQuicksellValue(design->sellDesignData, card.data()) : std::nullopt;
    if (!value)
        return {};
    return GameUtility::GetAutoScaledCurrencyString(*value, GameUtility::CurrencyMode::Full, model::Currency::Money,
                                                    true, true);
}

std::string SignedWhole(float value)
{
    return GameUtility::GetIntStringWithSign(value);
}

std::string HistoryValue(float value)
{
    if (value == std::floor(value))
        return std::to_string(static_cast<long long>(value));
    // Two decimals, then trailing zeros and a bare point go: 12.5 becomes "12.50", then "12.5".
    // The point stops the stripping, so 100.001 becomes "100.00" and ends as "100".
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

void PlayRecoveryAdvert(const Lifetime& owner, std::function<void(bool watched)> onEnd)
{
    // Opened before the request, so that even an immediate answer finds it there to close.
    UILoadingDialogBox::ShowDialog(false);
    services::Services::instance().ads.RequestAdvert(services::AdPlacementType::RecoverFitness,
                                                     owner.Guard([onEnd = std::move(onEnd)](bool watched) {
                                                         UILoadingDialogBox::HideDialog();
                                                         // Called without a check, so onEnd must hold a
                                                         // function.
                                                         onEnd(watched);
                                                     }));
}

void RequestRecovery(const model::Cricketer& card, bool watchedAd, std::function<void()> onDone)
{
    if (!game::Game::isActive() || card.uid.empty())
        return;
    // Nothing is called back when the test above fails. Otherwise onDone runs before the screen is
    // drawn again, so the redraw includes what it changed.
    game::Game::instance().fitnessManager.RequestRecoverFitness(card.uid, watchedAd, [onDone = std::move(onDone)] {
        if (onDone)
            onDone();
        if (UIManager::exists())
            UIManager::instance().RefreshCurrentScreen(true);
    });
}

model::CricketerPtr AsTheSquadHoldsIt(const model::CricketerPtr& card)
{
    if (!card || !game::Game::isActive())
        return nullptr;
    return game::Game::instance().team().squadManager.GetCricketer(card->uid);
}

bool IsCaptain(const model::Cricketer& card)
{
    // The uid is tested first, so a card without one never matches an empty captain id.
    return game::Game::isActive() && !card.uid.empty() && game::Game::instance().team().GetCaptainID() == card.uid;
}

}

PlayerCardTimers::~PlayerCardTimers()
{
    // The countdown callbacks hold this object's address and must not outlive it.
    mListingCountdown.Stop();
    mFitnessCountdown.Stop();
}

void PlayerCardTimers::Forget()
{
    // Zero means no time. Countdowns already running go on until Refresh.
    mFitnessUpdateTime = 0;
    mTransferListEndTime = 0;
}

void PlayerCardTimers::Refresh(const scene::Label& listingLabel, const scene::Label& fitnessLabels,
                               std::function<void()> onListingEnd)
{
    const auto format = [](TimeSpan remaining) { return GameUtility::GetSimpleTimeSpanString(remaining, true); };
    // Reads the game without a check, so a game must be active.
    const DateTime now = game::Game::instance().now();
    mListingCountdown.Stop();
    mListingCountdown = {};
    if (mTransferListEndTime > 0)
        mListingCountdown = GameUtility::AutoUpdateTimer(
            FromTicks(mTransferListEndTime) - now,
            [this, onListingEnd = std::move(onListingEnd)] {
                // Cleared before onListingEnd, which may call Refresh: clearing afterwards would
                // drop the handle of the new countdown.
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
