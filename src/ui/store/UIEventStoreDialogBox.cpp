/*
 * Shows the running event store: two grids of items priced in the event's tokens, and an advert
 * that earns more. RefreshData rebuilds the dialog from the active event and the current balance,
 * and hands each row a callback. A click travels from the row, with the item's uid, through
 * OnPurchaseButton to the event store manager, and the answer comes back to OnItemBought, which
 * either refreshes the dialog or hides it for a reveal. A watched advert ends in RefreshData too,
 * so balance, limits and the advert's wait are redrawn together.
 */
#include "ui/store/UIEventStoreDialogBox.h"

#include "client/data/TimeManager.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/economy/EventStoreManager.h"
#include "game/economy/FinancesManager.h"
#include "model/databases/Databases.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/team/Team.h"
#include "model/text/Icons.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIColors.h"
#include "services/Services.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/store/PackRevealScreen.h"

#include <fmt/format.h>

namespace ui
{

namespace
{

using model::Currency;
using model::RewardItemType;

constexpr TextId kPurchasesLeft = MainText(3575);
constexpr TextId kWatchAdvert = MainText(3186);

DateTime Now()
{
    return client::TimeManager::UTCNow();
}

// Without a running game the balance is 0, so any item with a price above 0 shows as too
// expensive.
int TokenBalance()
{
    return game::Game::isActive() ? game::Game::instance().financesManager.GetCurrency(Currency::EventStoreToken) : 0;
}

std::string ScaledAmount(int amount, Currency currency)
{
    return GameUtility::GetAutoScaledCurrencyString(amount, GameUtility::CurrencyMode::Full, currency, false, true);
}

// The icon is written as a tag inside the label's text, in front of the number. An event without
// currency info gives an empty string, and the number stands alone.
std::string TokenSprite(const model::EventStore& event)
{
    return event.currencyInfo ? fmt::format("<sprite={}>", event.currencyInfo->spriteID) : std::string();
}

// Falls back to the general event token pile when the event brings no picture of its own.
scene::Sprite TokenPile(const model::EventStore& event)
{
    return event.currencyInfo ? presentation::Art::Picture(event.currencyInfo->pileIconPath)
                              : presentation::Art::CurrencyPile(Currency::EventStoreToken);
}

std::string ShortDuration(TimeSpan remaining)
{
    return GameUtility::GetSimpleTimeSpanString(remaining, true);
}

/// A delivered schedule is refused when it names an emblem or a card by anything but a number, so only a schedule
/// made in code can get here.
void LogUnnumbered(const model::EventStoreItem& item)
{
    Debug::LogErrorFormat("The event store item {0} has no numbered id", item.uid());
}

}

// An item

void UIEventStoreItemEntry::OnCreate()
{
    // Connected once, while the row is reused for many items: mItem and OnPurchase are read at the
    // click, so they are those of the latest Setup.
    purchaseButton.OnClick(lifetime, [this] {
        if (OnPurchase)
            OnPurchase(mItem.uid());
    });
}

void UIEventStoreItemEntry::Setup(const model::EventStore& event, const model::EventStoreItem& item,
                                  std::function<void(const std::string& uid)> onPurchase)
{
    mItem = item;
    OnPurchase = std::move(onPurchase);
    // Each look names the kinds of reward that it shows.
    const std::string type = EnumName(item.itemType);
    for (const scene::Node& look : stateContainers)
        look.SetActive(ContainsElement(look.GetStrings("itemTypes"), type));

    const model::Databases& databases = model::Databases::instance();
    switch (item.itemType)
    {
    // A pooled row may have shown a badge before, so a currency shows its own pile.
    case RewardItemType::Energy:
        miscImage.SetSprite(presentation::Art::CurrencyPile(Currency::Energy));
        miscAmountText.SetText(ScaledAmount(item.amount, Currency::Energy));
        break;
    case RewardItemType::Emblem:
        if (!item.NumberedID())
            return LogUnnumbered(item);
        miscImage.SetSprite(presentation::Art::Emblem(*item.NumberedID()));
        // An emblem has no amount; the empty text clears what the row may have shown for an
        // earlier item.
        miscAmountText.SetText(std::string());
        break;
    case RewardItemType::Pack:
        if (const model::PackDatabaseEntry* pack = databases.packDatabase().GetPack(item.itemID); pack && packData)
            packData->Setup(*pack);
        break;
    case RewardItemType::Fitness:
        miscImage.SetSprite(presentation::Art::CurrencyPile(Currency::TeaBreak));
        miscAmountText.SetText(ScaledAmount(item.amount, Currency::TeaBreak));
        break;
    case RewardItemType::Player:
        if (!item.NumberedID())
            return LogUnnumbered(item);
        // The event's theme goes into the lookup along with the card's number, so the card is
        // fetched for this event.
        if (playerData)
            playerData->Setup(databases.playerDatabase().GetPlayerData(*item.NumberedID(), event.eventTheme),
                              UIPlayerData::KitMode::Count);
        break;
    default:
        return Debug::LogErrorFormat("TimedEventStoreItem contains reward type of:{0} which is not supposed to happen",
                                     EnumName(item.itemType));
    }

    priceText.SetText(TokenSprite(event) + ScaledAmount(item.price, Currency::EventStoreToken));
    // A limit of 0 or less means that the item can be bought without end.
    const bool hasLimit = item.maxPurchases > 0;
    limitContainer.SetActive(hasLimit);
    // Hidden before the early return below, since a reused row may still show it from an item that
    // was sold out.
    soldOutContainer.SetActive(false);
    const bool canAfford = TokenBalance() >= item.price;
    if (!hasLimit)
        return purchaseButton.SetInteractable(canAfford);
    // With a limit of 3 and 1 bought, the text says 2 and the button depends on the balance. With
    // 3 bought it says 0, the sold-out cover appears and the button is off, however many tokens
    // there are.
    const int bought =
        game::Game::isActive() ? game::Game::instance().eventStoreManager.GetPurchaseTimes(item.uid()) : 0;
    limitText.SetText(Localisation::Localise(kPurchasesLeft, {.intValue1 = item.maxPurchases - bought}));
    soldOutContainer.SetActive(bought >= item.maxPurchases);
    purchaseButton.SetInteractable(canAfford && bought < item.maxPurchases);
}

// The dialog

void UIEventStoreDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    // No row is shown until RefreshData has filled it.
    largeGrid.HideAllEntries();
    smallGrid.HideAllEntries();
}

void UIEventStoreDialogBox::Show()
{
    // The content is filled first, so the dialog does not open with the state of its last showing.
    RefreshData();
    UIDialogBox::Show();
}

void UIEventStoreDialogBox::RefreshData()
{
    // Both grids are rewound before the event is looked up. With no event running no row is taken,
    // and the two calls at the end hide them all.
    largeGrid.ResetFromNextIndex();
    smallGrid.ResetFromNextIndex();
    // One reading of the clock serves the choice of event, its countdown and the advert, so they
    // can't disagree at a boundary.
    const DateTime now = Now();
    const auto events = model::StoreEventDesignData::instance();
    const auto event = events ? events->GetActiveEventStore(now) : std::nullopt;
    noEventContainer.SetActive(!event);
    if (event)
    {
        eventNames.SetText(Localisation::Localise(std::string_view(event->name_loc_id)));
        eventThemeBackings.SetSprite(presentation::UIColors::instance().GetVariantBacking(event->eventTheme));
        tokenIcon.SetSprite(TokenPile(*event));
        tokenAmount.SetText(TokenSprite(*event) + std::to_string(TokenBalance()));

        const auto onPurchase = lifetime.Guard([this](const std::string& uid) { OnPurchaseButton(uid); });
        for (const model::EventStoreItem& item : event->items)
        {
            const bool isSmall = item.itemType == RewardItemType::Emblem || item.itemType == RewardItemType::Fitness;
            const bool isLarge = item.itemType == RewardItemType::Pack || item.itemType == RewardItemType::Player;
            // Only emblems and fitness (small) and packs and players (large) get a row; other
            // types, energy among them, are passed over.
            if (!isSmall && !isLarge)
                continue;
            if (UIEventStoreItemEntry* row = (isSmall ? smallGrid : largeGrid).GetOrCreateNextItem())
            {
                row->Setup(*event, item, onPurchase);
                row->SetActive(true);
            }
        }

        // The old countdown is stopped before a new one starts, or both would write to the same
        // labels.
        mCoroutine.Stop();
        mCoroutine = GameUtility::AutoUpdateTimer(event->GetTimeRemaining(now), {}, ShortDuration, timerLabels);
        // Stopped here rather than in SetupAdvert, which can return early without starting a new
        // countdown; an old one must not run on in that case.
        mAdResetCoroutine.Stop();
        SetupAdvert(*event, now);
    }
    largeGrid.HideFromNextIndex();
    smallGrid.HideFromNextIndex();
}

void UIEventStoreDialogBox::SetupAdvert(const model::EventStore& event, DateTime now)
{
    // Earning has a window of its own, so the shop can still sell items while the advert is no
    // longer offered.
    const bool canEarn = event.CanEarnTokens(now);
    adRewardContainers.SetActive(canEarn);
    if (!canEarn)
        return;
    adRewardItem.SetSprite(TokenPile(event));
    adRewardItemAmount.SetText(GameUtility::LabelText::IntValueWithSign(event.adWatchReward, false));

    const auto& record = game::Game::isActive() ? game::Game::instance().eventStoreManager.data() : nullptr;
    // With no record there is no reset time to wait for: the default date is not later than now,
    // and the advert is offered at once.
    const DateTime resetAt = record ? FromTicks(record->adResetUTC) : DateTime{};
    const bool isWaiting = resetAt > now;
    adResetContainers.SetActive(isWaiting);
    // The button is set up in both cases, but can be pressed only when no wait is running.
    if (adButton)
        adButton->Setup(kWatchAdvert.ToString(), 0, 0, {}, lifetime.Guard([this] { OnAdButton(); }), {}, !isWaiting);
    if (!isWaiting)
        return;
    // The end of the wait just switches the button on; the rest of the dialog is not rebuilt.
    const auto onReset = lifetime.Guard([this] {
        if (adButton)
            adButton->SetInteractable(true);
    });
    // A reset at 12:05 seen at 12:00 starts the countdown at 5 minutes.
    mAdResetCoroutine = GameUtility::AutoUpdateTimer(resetAt - now, onReset, ShortDuration, adResetTimerLabels, false);
}

void UIEventStoreDialogBox::OnPurchaseButton(const std::string& uid)
{
    if (!game::Game::isActive())
        return;
    // The row's button is only a first check made when the row was drawn; the purchase itself is
    // left to the manager, which gets nothing but the uid.
    game::Game::instance().eventStoreManager.PurchaseEventStoreItem(
        uid, lifetime.Guard([this](const game::PackManager::OpenedPack& pack) { OnItemBought(pack); }));
}

// An emblem or tea breaks leave the shop open with the new balance; a pack or a card is revealed.
void UIEventStoreDialogBox::OnItemBought(const std::shared_ptr<const contract::OpenPackResult>& pack)
{
    // No pack, no result and no players all mean that there is nothing to reveal. The tests run in
    // this order because each one reads through the pointer before it.
    if (!pack || !pack->packResult || pack->packResult->players.empty())
        return RefreshData();
    Hide();
    if (!UIManager::exists())
        return;
    const model::PackResult& opened = *pack->packResult;
    // The number of players decides, not the kind of item bought, so a pack holding a single card
    // is revealed as a card.
    if (opened.players.size() == 1)
    {
        // The result names the card by its uid; the card itself is taken from the squad.
        const model::CricketerPtr card = game::Game::instance().team().squadManager.GetCricketer(opened.players[0].uid);
        UIManager::instance().ChangeScreen<PackRevealScreen>(false, [card](PackRevealScreen& reveal) {
            if (card)
                reveal.AddPlayerReveal(card);
        });
        return;
    }
    // The shared pointer is captured by value, so the result outlives this call however late the
    // new screen runs the setup.
    UIManager::instance().ChangeScreen<PackRevealScreen>(
        false, [pack](PackRevealScreen& reveal) { reveal.AddPackReveal(pack->packResult->packID, pack, 1); });
}

// The event's advert is placed as a quick match's.
void UIEventStoreDialogBox::OnAdButton()
{
    UILoadingDialogBox::ShowDialog();
    services::Services::instance().ads.RequestAdvert(
        services::AdPlacementType::QuickMatch, lifetime.Guard([this](bool wasWatched) {
            // An advert that was not watched to its reward ends here, with no event sent and no
            // tokens asked for.
            if (!wasWatched || !game::Game::isActive())
                return;
            services::Services::instance().analytics.firebase.SendBasicEvent(
                services::FirebaseAnalyticsEvents::EVENT_STORE_ADS_WATCHED);
            // The refresh waits for the manager's answer, so that it draws the state after the
            // request rather than before it.
            game::Game::instance().eventStoreManager.RequestEventStoreWatchAd(
                lifetime.Guard([this] { RefreshData(); }));
        }),
        -1);
}

}
