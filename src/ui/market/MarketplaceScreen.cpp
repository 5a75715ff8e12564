/*
 * Runs the transfer market as a small state machine, together with the dialog that holds a listing
 * against the squad. A search in the filter panel asks the auction manager for an answer, has the
 * marketplace manager filter its players, and then builds one grid row a listing. A row opens the
 * comparison, whose buy callback leads back to the screen, and the screen sends either a bid or a
 * direct purchase. One countdown serves both the time left to the rotation and the wait before a
 * reload, so starting either one ends the other. Work that must happen on entering a state belongs
 * in `SetState`, which the other methods go through.
 */
#include "ui/market/MarketplaceScreen.h"

#include "foundation/text/Formatting.h"
#include "foundation/util/Debug.h"
#include "foundation/util/Random.h"
#include "game/ConsoleCommands.h"
#include "game/Game.h"
#include "game/economy/AuctionManager.h"
#include "game/economy/MarketplaceManager.h"
#include "game/ports/DialogRequests.h"
#include "model/cards/PlayerDatabase.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/team/Team.h"
#include "services/Services.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"

#include <algorithm>

namespace ui
{
namespace
{

using services::FirebaseAnalyticsEvents;

game::Game& TheGame()
{
    return game::Game::instance();
}

/// A countdown to show: whole seconds, never below nothing.
std::string Remaining(TimeSpan remaining)
{
    return GameUtility::GetSimpleTimeSpanString(std::max(TimeSpan{}, remaining), true);
}

// The event is dropped without a word when the services have not been set up, so callers need no
// check of their own.
void SendEvent(FirebaseAnalyticsEvents event)
{
    if (services::Services::exists())
        services::Services::instance().analytics.firebase.SendBasicEvent(event);
}

}

// A card of the comparison

void UIMarketComparePlayerEntry::Setup(model::CricketerPtr cricketer, int index)
{
    // The parameter is moved from here, so everything below has to read `mPlayer`.
    mPlayer = std::move(cricketer);
    if (playerData && mPlayer)
        playerData->Setup(mPlayer, model::KitMode::Count);
    // The index counts from 0 and the shown place from 1, so index 0 is formatted as place 1.
    rank.SetText(GameUtility::FormatPosition(index + 1));
}

// The comparison

void UIMarketComparePlayerDialogBox::OnStart()
{
    teamList.HideAllEntries();
    UIDialogBox::OnStart();
}

// Fills the dialog completely before opening it. Without a card it returns at once, and the dialog
// stays as it was.
void UIMarketComparePlayerDialogBox::Show(model::CricketerPtr cricketer, const model::TransferMarketItem& listing,
                                          BuyCallback onBuy)
{
    if (!cricketer)
        return;
    // The callback is passed on without being moved, because the loop may hand it to more than one
    // row.
    for (UIMarketplaceEntry* row : targetPlayerMarketInfo)
    {
        row->Setup(cricketer, listing, onBuy);
        row->node.SetActive(true);
    }
    const model::Position position = cricketer->data().position;
    if (positionStats)
        positionStats->SetStats(position);

    // The listing ranks among the squad's cards of its position, by rating from the highest down.
    model::CricketerList ranked = TheGame().team().squadManager.GetPlayers(position);
    // The listing joins a local list for the ranking and comes last, so the stable sort leaves it
    // behind owned cards of equal rating. With owned ratings 0.9, 0.8 and 0.7 and a listing of
    // 0.8, the order is 0.9, owned 0.8, listing, 0.7, and the listing's index is 2.
    ranked.push_back(cricketer);
    std::ranges::stable_sort(ranked, std::greater<>(),
                             [](const model::CricketerPtr& card) { return card->GetOverall01(); });

    teamList.HideAllEntries();
    mListingRank = -1;
    for (int index = 0; index < std::ssize(ranked); ++index)
    {
        // The listing goes to its own fixed entries and takes no row in the list, but its index is
        // used up. If it stands at index 2, the rows beside it are set up with 0, 1 and 3, so the
        // gap shows where it would fit.
        const model::CricketerPtr& card = ranked[index];
        // No owned card has an empty uid.
        if (card == cricketer)
        {
            mListingRank = index;
            for (UIMarketComparePlayerEntry* entry : targetPlayerCompareInfo)
                entry->Setup(card, index);
            continue;
        }
        // Without a free row the card is skipped rather than the loop ended, since the listing
        // itself may still come later and needs its rank.
        UIMarketComparePlayerEntry* entry = teamList.GetOrCreateNextItem();
        if (!entry)
            continue;
        entry->Setup(card, index);
        entry->node.SetActive(true);
    }
    if (marketPriceRangeWidget)
        marketPriceRangeWidget->Show(*cricketer);
    UIDialogBox::Show();
}

// The screen

void MarketplaceScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::ShowBoth, .showHomeButton = true, .showBackButton = true};
}

void MarketplaceScreen::OnStart()
{
    allPositionsToggle.OnValueChanged(lifetime, [this](bool isOn) {
        if (isOn)
            ShowPosition(model::Position::Count);
    });
    for (int position = 0; position < ToIndex(model::Position::Count) && position < positionToggles.size(); ++position)
    {
        // Cleared before the handler is attached, so this reset does not reach `OnPositionToggle`.
        positionToggles[position].SetIsOn(false);
        positionToggles[position].OnValueChanged(
            lifetime, [this, position](bool isOn) { OnPositionToggle(static_cast<model::Position>(position), isOn); });
    }
    if (positionGridList)
        positionGridList->HideAllEntries();
    debugRefershButton.SetActive(false);
    debugRefershButton.OnClick(lifetime, [this] { OnDebugRefreshButton(); });
    UIScreen::OnStart();
}

void MarketplaceScreen::OnEnter()
{
    UIScreen::OnEnter();
    // A purchase whose answer did not arrive before the screen was left must not block buying
    // after a return.
    mPurchasing = false;
    if (m_CricketerFilter)
        m_CricketerFilter->Setup(UICricketerFilter::Mode::Marketplace, lifetime.Guard([this] { OnSearch(); }));
    // The first entry starts at the filter. A later one sets the old state again, which repeats
    // its work: a search is sent anew, and the lists are built again.
    SetState(mState == State::Count ? State::Filter : mState);
}

DateTime MarketplaceScreen::RotationTime() const
{
    const auto rotation = model::MarketplaceGlobalData::instance();
    // Without a rotation the market never turns over on its own.
    if (!rotation || rotation->nextRotationUTC <= 0)
        return kLatestDateTime;
    // A rotation at 12:00:00 gives 11:59:50. With the latest date returned above, the comparison
    // in `OnUpdate` does not come true.
    return FromTicks(rotation->nextRotationUTC) - kRotationLead;
}

// The containers are switched when the state changes, but the rotation time and the work of the
// state below run on each call. Setting the current state again is therefore a restart of it, not
// a no-op.
void MarketplaceScreen::SetState(State next)
{
    Debug::LogFormat("SetState: {}", EnumName(next));
    if (next != mState)
    {
        mState = next;
        for (const scene::Node& group : stateContainers)
            group.SetActive(false);
        // All groups were hidden just above, so a state without a container of its own shows none.
        if (ToIndex(next) < stateContainers.size())
            stateContainers[ToIndex(next)].SetActive(true);
    }
    m_RefreshDateTime = RotationTime();

    switch (next)
    {
    case State::Searching:
    {
        searchProgressBar.SetNormalizedValue(0);
        GameUtility::LerpSlider(EasingUtility::Easing::Linear, 0, 1, searchProgressBar, kSearchSpeed);
        // The filter is read at the moment the request is sent. `OnSearchComplete` reads it again
        // when the answer comes.
        TheGame().auctionManager.RequestSearchPlayers(
            m_CricketerFilter->filter(), lifetime.Guard([this](bool success) { OnSearchComplete(success); }));
        break;
    }
    case State::Refreshing:
        EnterRefreshing();
        break;
    case State::Marketplace:
        BuildLists();
        break;
    default:
        break;
    }
}

void MarketplaceScreen::OnSearch()
{
    // A provisional list, replaced with the filtered one in `OnSearchComplete` when the search
    // succeeds.
    mAvailablePlayers = TheGame().marketplaceManager.GetPlayers();
    SendEvent(FirebaseAnalyticsEvents::MARKETPLACE_BROWSED);
    SetState(State::Searching);
}

void MarketplaceScreen::OnSearchComplete(bool success)
{
    // A search that has been left behind, by a reload of the market, answers nobody.
    if (mState != State::Searching)
        return;
    if (!success)
    {
        // The state has to change before the back button is called: while it is Searching,
        // `OnBackButton` reports the press as handled and the screen would stay.
        SetState(State::Filter);
        UIManager::instance().OnBackButton();
        return;
    }
    game::MarketplaceManager& market = TheGame().marketplaceManager;
    // Filtering comes first, because the list read on the next line is what the manager holds
    // afterwards.
    market.FilterPlayers(m_CricketerFilter->filter());
    mAvailablePlayers = market.GetPlayers();
    // The bar goes on from where the waiting animation had brought it, for example from 0.4 to 1,
    // instead of jumping back. The state is checked once more at its end, since a reload can take
    // over while the bar is still filling.
    GameUtility::LerpSlider(EasingUtility::Easing::Linear, searchProgressBar.normalizedValue(), 1, searchProgressBar,
                            kAnsweredSpeed, 0, lifetime.Guard([this] {
                                if (mState == State::Searching)
                                    SetState(State::Marketplace);
                            }));
}

// A listing is identified by its id together with `isPlayerListed`; the id alone is not taken as
// enough. The card already made for the row is reused, and a new one is created when the listing
// is no longer among the entries.
model::CricketerPtr MarketplaceScreen::CricketerOf(const model::TransferMarketItem& listing) const
{
    for (const auto& [shown, card] : entries)
        if (shown.id == listing.id && shown.isPlayerListed == listing.isPlayerListed)
            return card;
    return model::Cricketer::Create(listing.playerID, listing.variant);
}

// Rebuilds `entries` and the rows from `mAvailablePlayers`, so a listing that should disappear has
// to be taken out of that vector first. Cards whose position has no list are skipped and do not
// count towards the result.
void MarketplaceScreen::BuildLists()
{
    entries.clear();
    if (!positionGridList)
        return;
    positionGridList->HideAllEntries();
    for (const model::TransferMarketItem& listing : mAvailablePlayers)
    {
        model::CricketerPtr card = model::Cricketer::Create(listing.playerID, listing.variant);
        if (card->data().position >= model::Position::Count)
            continue;
        PlayerGridRow& row = positionGridList->GetOrCreateItem(card->data().position);
        row.Setup(card);
        row.timerUTC = listing.timerUTC;
        row.cost = listing.cost;
        // The listing is captured by value, because `mAvailablePlayers` can be replaced or
        // shortened while the row is still on show.
        row.onAction = lifetime.Guard([this, listing] { OnCompareButton(listing); });
        row.SetActive(true);
        entries.emplace_back(listing, std::move(card));
    }

    // `Position::Count` in the filter stands for a search over every position.
    const model::Position position = m_CricketerFilter->filter().position;
    if (position == model::Position::Count)
    {
        allPositionsToggle.SetIsOn(true);
        for (const scene::Node& frame : positionContainers)
            frame.SetActive(false);
    }
    else
    {
        if (ToIndex(position) < positionToggles.size())
            positionToggles[ToIndex(position)].SetIsOn(true);
        for (int index = 0; index < positionContainers.size(); ++index)
            positionContainers[index].SetActive(index == ToIndex(position));
    }
    // A search for a single position leaves nothing to switch between, so the toggles are hidden.
    m_PositionTogglesContainer.SetActive(position == model::Position::Count);
    resultsCount.SetText(std::to_string(entries.size()));
    emptyContainers.SetActive(entries.empty());
    RefreshTimer(m_RefreshDateTime, refreshTimer, [this] { SetState(State::Refreshing); });
    positionGridList->RefreshOrder(false);
    // The lists are switched here directly as well, so the view follows the filter whether or not
    // setting a toggle above raised a report.
    positionGridList->SetActive(ToIndex(position));
}

void MarketplaceScreen::OnPositionToggle(model::Position position, bool isOn)
{
    if (isOn)
        ShowPosition(position);
}

void MarketplaceScreen::ShowPosition(model::Position position)
{
    if (!positionGridList)
        return;
    positionGridList->SetActive(ToIndex(position));
    // The lists that stay may be shorter than where the view had been moved to, which would show an empty panel.
    if (positionScroll)
        positionScroll.ResetToTop();
}

void MarketplaceScreen::EnterRefreshing()
{
    // Keeps `OnUpdate` from entering this state again on each frame, since the rotation time
    // already lies in the past. It stays set through the wait and the request, until
    // `OnReloadFinished`.
    m_RefreshingMarketplace = true;
    // The wait is drawn anew on each entry, so clients that reach the rotation together spread
    // their reloads. For a rotation at 12:00:00 the state is entered at about 11:59:50, and the
    // reload follows between 12:00:05 and 12:00:20.
    m_CountdownDateTime = TheGame().now() + std::chrono::seconds(RandomUtility::GetRandomRange(15, 30));
    RefreshTimer(m_CountdownDateTime, countdownTimer, [this] {
        UILoadingDialogBox::ShowDialog();
        TheGame().marketplaceManager.RefreshMarketplace(lifetime.Guard([this] { OnReloadFinished(); }));
        SetState(State::Filter);
    });
}

void MarketplaceScreen::OnReloadFinished()
{
    UILoadingDialogBox::HideDialog();
    // The flag falls and the rotation time is read again within one call, so no update sees the
    // lowered flag beside the old time.
    m_RefreshingMarketplace = false;
    // The time of the rotation that has just come in, so that it is not reloaded a second time.
    m_RefreshDateTime = RotationTime();
    if (m_CricketerFilter)
        m_CricketerFilter->UpdateFilterInformation();
}

void MarketplaceScreen::RefreshTimer(DateTime end, const scene::Label& label, std::function<void()> callback)
{
    mCountdown.Stop();
    mCountdown = {};
    // Written at once, so the label does not show an old value until the timer's first update.
    label.SetText(Remaining(end - TheGame().now()));
    mCountdown =
        GameUtility::AutoUpdateTimer(end - TheGame().now(), lifetime.Guard([this, callback = std::move(callback)] {
            // Cleared before the callback runs, because the callback may start a new countdown
            // through `SetState`. Clearing it afterwards would throw away the new handle.
            mCountdown = {};
            if (callback)
                callback();
        }),
                                     Remaining, label, false);
}

void MarketplaceScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    if (!game::Game::isActive())
        return;
    const DateTime now = TheGame().now();
    if (mState == State::Marketplace && positionGridList)
    {
        // A listing that has ended leaves the lists.
        bool changed = false;
        // A time of 0 or below means that the listing does not end, so such listings are passed
        // over.
        for (auto& [listing, card] : entries)
            if (listing.timerUTC <= ToTicks(now) && listing.timerUTC > 0)
            {
                listing.timerUTC = 0;
                changed = true;
            }
        if (changed)
        {
            // This vector holds its own copies, whose times the loop above did not touch. The same
            // test with the same `now` therefore finds the same listings.
            std::erase_if(mAvailablePlayers, [&](const model::TransferMarketItem& listing) {
                return listing.timerUTC > 0 && listing.timerUTC <= ToTicks(now);
            });
            BuildLists();
        }
    }
    // The rotation countdown is started in `BuildLists` alone, so this check brings on the reload
    // in the states that have no such countdown, a running search included.
    if (m_RefreshDateTime < now && !m_RefreshingMarketplace)
        SetState(State::Refreshing);
}

// A running search swallows the press, and the results go back to the filter. In the remaining
// states the filter is reset and the base screen decides.
UIScreen::NavigationResult MarketplaceScreen::OnBackButton()
{
    if (mState == State::Searching)
        return NavigationResult::HandledByScreen;
    if (mState == State::Marketplace)
    {
        SetState(State::Filter);
        return NavigationResult::HandledByScreen;
    }
    if (m_CricketerFilter)
        m_CricketerFilter->ResetFilter(true, false);
    return UIScreen::OnBackButton();
}

void MarketplaceScreen::OnCompareButton(const model::TransferMarketItem& listing)
{
    UIManager::instance().dialogBoxManager.GetDialog<UIMarketComparePlayerDialogBox>().Show(
        CricketerOf(listing), listing,
        lifetime.Guard([this](const model::TransferMarketItem& chosen) { OnPurchaseButton(chosen); }));
}

void MarketplaceScreen::OnPurchaseButton(const model::TransferMarketItem& listing)
{
    if (mPurchasing)
        return;
    mPurchasing = true;
    // The two kinds of listing treat failure differently. A bid's answer goes to
    // `OnPurchaseResult` either way, which takes the listing off the screen. A failed direct
    // purchase just goes back and leaves the listing in the lists.
    if (listing.isPlayerListed)
    {
        TheGame().auctionManager.RequestBidOnPlayer(listing, lifetime.Guard([this, listing](bool success) {
            mPurchasing = false;
            TheGame().marketplaceManager.m_PurchasedAuctionPlayers.push_back(listing.id);
            OnPurchaseResult(listing, success);
        }));
        return;
    }
    TheGame().marketplaceManager.RequestPurchasePlayer(listing, lifetime.Guard([this, listing](bool success) {
        mPurchasing = false;
        if (success)
            OnPurchaseResult(listing, true);
        else
            UIManager::instance().OnBackButton();
    }));
}

// `listing` must not refer to an element of `mAvailablePlayers` or `entries`, since both are
// erased from while it is still being read. The callbacks above pass their own captured copy.
void MarketplaceScreen::OnPurchaseResult(const model::TransferMarketItem& listing, bool success)
{
    UIManager::instance().dialogBoxManager.GetDialog<UIMarketComparePlayerDialogBox>().Hide();
    const auto same = [&](const model::TransferMarketItem& shown) {
        return shown.id == listing.id && shown.isPlayerListed == listing.isPlayerListed;
    };
    std::erase_if(mAvailablePlayers, same);
    std::erase_if(entries, [&](const auto& entry) { return same(entry.first); });
    m_CricketerFilter->OnSearchClicked(true);
    // Closing the comparison, removing the listing and telling the filter panel happen after a
    // failure too; the notice and the event are for a success.
    if (!success)
        return;
    UIManager::instance().dialogBoxManager.Show(game::SignPlayerNotice{listing.playerID, listing.variant});
    SendEvent(FirebaseAnalyticsEvents::CRICKETER_PURCHASED);
}

void MarketplaceScreen::OnDebugRefreshButton()
{
    game::ConsoleCommands::RefreshMarketplace(lifetime, lifetime.Guard([this] { SetState(State::Refreshing); }));
}

}
