/*
 * Shows the user's own dealings on the transfer market in four sections: reserve cards that can be
 * sold, running listings, expired ones and sold ones. Choosing a section or a position rebuilds
 * `m_Current`, and one page of it is then written into pooled rows. A row's button sends the
 * request that fits the section, and the answer refreshes the screen whether it succeeded or not.
 * Sellable rows can also be ticked for a joint quick sale; the ticks gather in a map from card uid
 * to value, which lasts no longer than the rows on show. Since the ticks work by flipping entries
 * of that map, a selection has to be cancelled while its rows are still in the grid.
 */
#include "ui/market/TransferStatusScreen.h"

#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/NotificationsManager.h"
#include "game/career/SquadService.h"
#include "game/career/TrainingManager.h"
#include "game/economy/AuctionManager.h"
#include "game/ports/DialogRequests.h"
#include "model/design/DesignData.h"
#include "model/team/Team.h"
#include "model/text/Icons.h"
#include "services/Services.h"
#include "ui/controls/Paging.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/market/UIQuicksellMultiDialogBox.h"

#include <algorithm>
#include <fmt/format.h>

namespace ui
{
namespace
{

constexpr TextId kSellText = MainText(2002);
constexpr TextId kWithdrawText = MainText(458);
constexpr TextId kRelistText = MainText(3103);
constexpr TextId kCollectText = MainText(969);
constexpr TextId kQuicksellHeader = MainText(1305);

game::Game& TheGame()
{
    return game::Game::instance();
}

// Returns null when there is no design data, no band for the card, or a band without starting
// prices. Callers need to test for that one case alone.
const model::MarketplaceDesignData* SellBandOf(const model::Cricketer& card)
{
    const auto design = model::DesignData::instance();
    const model::MarketplaceDesignData* band =
        design ? model::Marketplace::GetDesignData(design->sellDesignData, card.data()) : nullptr;
    return band && !band->startingAuctionPrice.empty() ? band : nullptr;
}

std::string SignedMoney(int amount)
{
    return GameUtility::GetAutoScaledCurrencyString(amount, GameUtility::CurrencyMode::Full, model::Currency::Money,
                                                    true, false);
}

// The auction manager answers for an unlisted card with an item in the Invalid state, so any other
// state counts as listed.
bool IsListed(const model::Cricketer& card)
{
    return TheGame().auctionManager.GetItem(card.uid).state != model::AuctionState::Invalid;
}

}

// Missing design data and a card without a matching value both give 0, so the result can be shown
// and summed without a check.
int QuicksellValueOf(const model::Cricketer& card)
{
    const auto design = model::DesignData::instance();
    return design ? model::Marketplace::GetQuicksellValue(design->sellDesignData, card.data()).value_or(0) : 0;
}

// The band holds one starting price a variant, and the card's variant picks it. Without a usable
// band the price is 0.
int StartingPriceOf(const model::Cricketer& card)
{
    const model::MarketplaceDesignData* band = SellBandOf(card);
    return band ? band->GetStartingAuctionPrice(ToIndex(card.variant)) : 0;
}

// A row

void UITransferStatusScreenEntry::OnCreate()
{
    // The buttons are wired once, while the row is reused for many cards. The handlers are looked
    // up at the moment of the press, so `Setup` can exchange them without wiring anything again.
    actionButton.OnClick(lifetime, [this] {
        if (mOnAction)
            mOnAction(*this);
    });
    removeButton.OnClick(lifetime, [this] {
        if (mOnRemove)
            mOnRemove(*this);
    });
    infoButton.OnClick(lifetime, [this] { OnInfoButton(); });
    // The new value of the toggle is not passed on: the receiver flips its own record of the card.
    // For that reason the writes made by `Setup`, marked by `mReporting`, must not be reported, or
    // they would turn the selection the wrong way round.
    m_QuicksellToggle.OnValueChanged(lifetime, [this](bool) {
        if (!mReporting && m_OnQuicksellToggle && mPlayer)
            m_OnQuicksellToggle(*this, QuicksellValueOf(*mPlayer));
    });
}

// Fills a pooled row for a card in the given section. The row may still carry another card's data,
// so each handler, timer and container is set again. An empty `onAction` hides the action button,
// and the tick handler is used in the sellable section alone.
void UITransferStatusScreenEntry::Setup(TransferSection state, model::CricketerPtr card,
                                        std::optional<model::AuctionUserDataItem> listing, Handler onAction,
                                        Handler onRemove, TickHandler onTick, bool ticked)
{
    mPlayer = std::move(card);
    mItem = std::move(listing);
    mOnAction = std::move(onAction);
    mOnRemove = std::move(onRemove);
    // Dropped first, so that nothing done to the toggle below can reach the handler of the row's
    // former card.
    m_OnQuicksellToggle = {};
    // Without a listing the time is -1, which `RefreshTimer` takes as no countdown.
    mTimer = mItem ? mItem->endTimeUTC : -1;
    if (playerData && mPlayer)
        playerData->Setup(mPlayer, model::KitMode::Count);
    RefreshTimer();
    m_QuicksellToggle.SetActive(false);

    // Sold is the case left over at the end of the chain, so a further section would get the
    // collect text unless it is added here.
    const TextId label = state == TransferSection::Sellable  ? kSellText
                         : state == TransferSection::Active  ? kWithdrawText
                         : state == TransferSection::Expired ? kRelistText
                                                             : kCollectText;
    actionText.SetText(Localisation::Localise(label));
    timeContainer.SetActive(state == TransferSection::Active);
    priceContainer.SetActive(state != TransferSection::Sellable);
    minPriceContainer.SetActive(state == TransferSection::Sellable);
    removeButton.SetActive(state == TransferSection::Expired);
    if (mItem)
        priceText.SetText(SignedMoney(mItem->price));
    if (mPlayer)
    {
        minPriceText.SetText(SignedMoney(StartingPriceOf(*mPlayer)));
        node.Set("tag", fmt::format("{} {}", EnumName(state), mPlayer->visualData().initialNameAccessor()));
    }
    // A row without an action of its own, as in the sale of several cards, shows no button for one.
    actionButton.SetActive(static_cast<bool>(mOnAction));
    DisableActionButton(false);

    // A running listing whose end time has passed is filled in but kept hidden. Without an active
    // game there is no clock to compare with, and the row stays hidden as well.
    bool shown = true;
    if (state == TransferSection::Active)
        shown = mItem && game::Game::isActive() && FromTicks(mItem->endTimeUTC) > TheGame().now();
    if (state == TransferSection::Sellable && mPlayer)
    {
        // Set without a report, and only then listened to.
        mReporting = true;
        m_QuicksellToggle.SetIsOn(ticked);
        mReporting = false;
        m_OnQuicksellToggle = std::move(onTick);
        m_QuicksellPriceText.SetText(SignedMoney(QuicksellValueOf(*mPlayer)));
        m_QuicksellToggle.SetActive(true);
    }
    node.SetActive(shown);
}

// Unlike the write in `Setup`, this one is reported, so a change made here also reaches the tick
// handler. The select-all toggle relies on that to fill and empty the selection.
void UITransferStatusScreenEntry::SetToggle(bool isOn) const
{
    if (m_QuicksellToggle)
        m_QuicksellToggle.SetIsOn(isOn);
}

void UITransferStatusScreenEntry::DisableActionButton(bool disabled) const
{
    actionButton.SetInteractable(!disabled);
}

// Stops the former countdown before anything else. A reused row would otherwise have two routines
// writing to one label, or go on counting for a card without an end time.
void UITransferStatusScreenEntry::RefreshTimer()
{
    mCoroutine.Stop();
    mCoroutine = {};
    if (mTimer <= 0 || !game::Game::isActive())
        return;
    // The same format serves the first text and the later updates. A time that has run out is
    // shown as zero and not as a negative span.
    const auto format = [](TimeSpan left) {
        return GameUtility::GetSimpleTimeSpanString(std::max(TimeSpan{}, left), true);
    };
    const TimeSpan left = FromTicks(mTimer) - TheGame().now();
    remainingTime.SetText(format(left));
    mCoroutine = GameUtility::AutoUpdateTimer(left, lifetime.Guard([this] { mCoroutine = {}; }), format, remainingTime);
}

void UITransferStatusScreenEntry::OnInfoButton() const
{
    if (mPlayer && UIManager::exists())
        UIManager::instance().dialogBoxManager.Show(game::PlayerInfo{mPlayer, model::KitMode::Count});
}

// The screen

void TransferStatusScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::ShowBoth, .showHomeButton = true, .showBackButton = true};
    // A value of 0 or less from the scene is ignored and the default stays. `LastPageIndex`
    // divides by this number, so it has to remain positive.
    if (const int perPage = node.GetInt("maximumEntriesPerPage"); perPage > 0)
        m_MaximumEntriesPerPage = perPage;
    m_PlayerToggleCancelButton.OnClick(lifetime, [this] { CancelQuicksell(); });
    m_PlayerToggleActionButton.OnClick(lifetime, [this] { ShowConfirmQuicksellPlayers(); });
    if (refreshButton)
        refreshButton->OnClick(lifetime, [this] { OnRefreshListButton(); });
    // Reaches the rows of the page on show and no others, since `SetPlayers` collects these
    // handlers afresh for each page.
    m_SelectAllToggle.OnValueChanged(lifetime, [this](bool isOn) {
        // A copy: each tick changes the selection, not the rows.
        const auto handlers = m_OnToggleAll;
        for (const auto& handler : handlers)
            handler(isOn);
    });
}

void TransferStatusScreen::OnStart()
{
    for (int i = 0; i < toggles.size(); ++i)
        toggles[i].OnValueChanged(lifetime, [this, i](bool isOn) { OnPositionToggle(i, isOn); });
    m_PlayerGrid.HideAllEntries();
    UIScreen::OnStart();
    // The index of a toggle is cast straight to a position, so the two have to match one to one. A
    // wrong setup stops here instead of showing cards under the wrong position.
    if (m_PositionToggles.size() != ToIndex(model::Position::Count))
        throw std::logic_error("SquadScreen positionToggles not setup correctly");
    for (int i = 0; i < m_PositionToggles.size(); ++i)
    {
        // Cleared while no handler of this method is attached yet, so the reset does not rebuild
        // the list once a toggle.
        m_PositionToggles[i].SetIsOn(false);
        m_PositionToggles[i].OnValueChanged(lifetime, [this, i](bool isOn) { OnPositionToggled(i, isOn); });
    }
    m_LeftButton.OnClick(lifetime, [this] { ChangePage(false); });
    m_RightButton.OnClick(lifetime, [this] { ChangePage(true); });
    // The first tab and the first position are the ones shown at first.
    if (!toggles.empty())
        toggles[ToIndex(mState)].SetIsOn(true);
    // Set after the handlers are attached, so that turning the toggle on goes through
    // `OnPositionToggled`.
    if (ToIndex(m_Position) < m_PositionToggles.size())
        m_PositionToggles[ToIndex(m_Position)].SetIsOn(true);
}

void TransferStatusScreen::OnEnter()
{
    TheGame().notificationsManager.RefreshTransferStatusNotifications();
    UIScreen::OnEnter();
    if (mState != ToggleState::Sellable)
        CancelQuicksell();
    // Cards and listings may have changed while the screen was away, so the list is read again on
    // each entry, and the view returns to the first page.
    SetupReserves();
    // `SetupReserves` has just filled the rows unticked, and the select-all toggle must not stay
    // on above them.
    if (m_SelectAllToggle.isOn())
        m_SelectAllToggle.SetIsOn(false);
}

// Goes through the toggle rather than setting `mState`, so the tab and the list change together. A
// number outside the tabs is ignored.
void TransferStatusScreen::SetSection(int state)
{
    if (state >= 0 && state < toggles.size())
        toggles[state].SetIsOn(true);
}

// Handles the section tabs, whereas `OnPositionToggled` handles the positions. The report of the
// tab being switched off is ignored, so a change of tab builds the list once.
void TransferStatusScreen::OnPositionToggle(int state, bool isOn)
{
    if (!isOn)
        return;
    mState = static_cast<ToggleState>(state);
    if (mState != ToggleState::Sellable)
        CancelQuicksell();
    SetupReserves();
}

void TransferStatusScreen::OnPositionToggled(int index, bool isOn)
{
    if (!isOn)
        return;
    // Comes before the position changes, because the cancelling unticks the rows that still show
    // the old one.
    CancelQuicksell();
    m_Position = static_cast<model::Position>(index);
    SetupReserves();
}

// Rebuilds `m_Current` from the squad or from the auction record, sorts it and returns to the
// first page. In the sellable section one pass does two jobs: it counts the sellable cards of each
// position for the badges, and keeps those of the chosen position. With position 1 chosen and
// cards at positions 0, 1, 1 and 2, the counts begin 1, 2, 1 and two cards are kept. Without an
// active game nothing changes.
void TransferStatusScreen::SetupReserves()
{
    if (!game::Game::isActive())
        return;
    m_Current.clear();
    game::Game& game = TheGame();
    if (mState == ToggleState::Sellable)
    {
        std::array<int, ToIndex(model::Position::Count)> counts{};
        for (const model::CricketerPtr& card : game.team().squadManager.reservePlayers())
        {
            if (card->Unsellable() || IsListed(*card))
                continue;
            // A position outside the array is not counted, as it would be written past the end.
            if (const int position = ToIndex(card->data().position); position < std::ssize(counts))
                ++counts[position];
            if (card->data().position == m_Position)
                m_Current.emplace_back(card, std::nullopt);
        }
        for (int i = 0; i < std::ssize(counts); ++i)
        {
            if (i < m_PositionNotificationObjects.size())
                m_PositionNotificationObjects[i].SetActive(counts[i] > 0);
            if (i < m_PositionNotificationCount.size())
                m_PositionNotificationCount[i].SetText(std::to_string(counts[i]));
        }
    }
    else if (const auto& record = game.save().auctionUserData)
    {
        const std::vector<model::AuctionUserDataItem>& listings = mState == ToggleState::Active ? record->listingPlayers
                                                                  : mState == ToggleState::Expired
                                                                      ? record->expiredPlayers
                                                                      : record->soldPlayers;
        for (const model::AuctionUserDataItem& listing : listings)
        {
            // A sold card has left the squad, and is shown as its player.
            model::CricketerPtr card = mState == ToggleState::Sold
                                           ? model::Cricketer::Create(listing.pid, listing.variant)
                                           : game.team().squadManager.GetCricketer(listing.uid);
            // A listing whose card is not found is left out here, before the total is taken, so it
            // does not take up a place in the paging either.
            if (card)
                m_Current.emplace_back(std::move(card), listing);
        }
    }
    // Highest rating first, by the value made for display. Cards of equal rating keep the order of
    // their source.
    std::ranges::stable_sort(m_Current, std::greater<>(),
                             [](const auto& entry) { return entry.first->GetOverallForUI(); });

    m_TotalPlayersForPosition = static_cast<int>(m_Current.size());
    m_PositionTogglesContainer.SetActive(mState == ToggleState::Sellable);
    for (int i = 0; i < sectionTexts.size(); ++i)
        sectionTexts[i].SetActive(i == ToIndex(mState));
    m_CurrentPage = 0;
    SetPlayers();
}

int TransferStatusScreen::LastPageIndex() const
{
    // Rounds up, so a part-filled page counts. With 10 entries a page, 21 cards give (21 + 9) / 10
    // = 3 pages and a last index of 2. No cards give 0 pages, and the result is held at 0 rather
    // than -1.
    const int pages = (m_TotalPlayersForPosition + m_MaximumEntriesPerPage - 1) / m_MaximumEntriesPerPage;
    return std::max(0, pages - 1);
}

model::CricketerList TransferStatusScreen::current() const
{
    model::CricketerList cards;
    for (const auto& [card, listing] : m_Current)
        cards.push_back(card);
    return cards;
}

void TransferStatusScreen::ShowPager() const
{
    const bool paged = m_TotalPlayersForPosition >= RequiredReservesToUsePages();
    m_PageObject.SetActive(paged);
    SetPageArrows(m_LeftButton, m_RightButton, m_CurrentPage, LastPageIndex());
    // Pages count from 0 inside and from 1 on the label: the first of three reads 1/3. An empty
    // list reads 1/1.
    m_PageNumberText.SetText(fmt::format("{}/{}", m_CurrentPage + 1, LastPageIndex() + 1));
}

// Writes the current page of `m_Current` into the pooled rows and drops the selection, as its
// ticks belong to the rows being replaced. Callers must have set `m_CurrentPage` and the total
// beforehand.
void TransferStatusScreen::SetPlayers()
{
    m_PlayerGrid.HideAllEntries();
    m_PlayerGrid.ResetFromNextIndex();
    // The end is cut to the size of the list. With 10 entries a page and 14 cards, the page with
    // index 1 covers 10 up to, but not including, 14.
    const int first = m_CurrentPage * m_MaximumEntriesPerPage;
    const int last = std::min<int>(first + m_MaximumEntriesPerPage, static_cast<int>(m_Current.size()));

    m_PlayersToQuicksell.clear();
    onSelectedPlayersChanged(false);
    m_PlayerToggleContainer.SetActive(false);
    // These handlers hold plain pointers to pooled rows. One left over from the former page would
    // tick a row that now shows something else.
    m_OnToggleAll.clear();

    int rows = 0;
    for (int index = first; index < last; ++index)
    {
        const auto& [card, listing] = m_Current[index];
        const auto onAction = [this](UITransferStatusScreenEntry& row) { OnAction(row); };
        // Listed cards were already left out by `SetupReserves`, but a change of page reuses
        // `m_Current` without reading the squad again, so a card listed since then is caught here.
        if (mState == ToggleState::Sellable)
        {
            // A card in training keeps its place in the paging, and has no row.
            if (IsListed(*card) || TheGame().trainingManager.IsCricketerTraining(card->uid))
                continue;
            UITransferStatusScreenEntry* row = m_PlayerGrid.GetOrCreateNextItem();
            if (!row)
                break;
            row->Setup(
                mState, card, std::nullopt, onAction, {},
                [this](UITransferStatusScreenEntry& ticked, int value) { OnQuicksellToggle(ticked, value); }, false);
            m_OnToggleAll.push_back([row](bool isOn) { row->SetToggle(isOn); });
        }
        else
        {
            UITransferStatusScreenEntry* row = m_PlayerGrid.GetOrCreateNextItem();
            if (!row)
                break;
            // An expired listing is the one kind that can also be removed, so the other sections
            // pass an empty handler; `Setup` hides the button for them.
            row->Setup(mState, card, listing, onAction,
                       mState == ToggleState::Expired
                           ? UITransferStatusScreenEntry::Handler(
                                 [this](UITransferStatusScreenEntry& each) { OnRemove(each); })
                           : UITransferStatusScreenEntry::Handler(),
                       {}, false);
        }
        ++rows;
    }
    m_PlayerToggleHeaderText.SetText(Localisation::Localise(kQuicksellHeader));
    timeContainers.SetActive(mState == ToggleState::Active);
    priceContainers.SetActive(mState == ToggleState::Expired || mState == ToggleState::Sold);
    minPriceContainers.SetActive(mState == ToggleState::Sellable);
    upgradeContainers.SetActive(false);
    // Counts the rows that were set up, not the cards of the page. A page whose cards are all in
    // training therefore shows the empty notice, even when other pages have rows.
    emptyContainers.SetActive(rows == 0);
    ShowPager();
}

void TransferStatusScreen::ChangePage(bool forward)
{
    // Has to run before the page changes, while the ticked rows are still the ones in the grid.
    if (!m_PlayersToQuicksell.empty())
        CancelQuicksell();
    m_CurrentPage = StepPage(m_CurrentPage, forward, LastPageIndex());
    SetPlayers();
}

void TransferStatusScreen::Refresh()
{
    UIManager::instance().RefreshCurrentScreen(true);
}

void TransferStatusScreen::OnAction(UITransferStatusScreenEntry& row)
{
    // Kept in a member because the dialog's callbacks come later, when the row may have been given
    // another card.
    mSelectedPlayer = row.Player();
    game::AuctionManager& auctions = TheGame().auctionManager;
    // The success flag is ignored on purpose of the refresh: after a failure too, the lists are
    // read again and show what really holds.
    const auto refresh = lifetime.Guard([this](bool) { Refresh(); });
    switch (mState)
    {
    case ToggleState::Sellable:
        UIManager::instance().dialogBoxManager.Show(
            game::SellPlayer{mSelectedPlayer, lifetime.Guard([this] { OnQuickSell(); }),
                             lifetime.Guard([this](int price) { OnAddToMarket(price); }),
                             lifetime.Guard([this](const std::string& listingId) { OnRemoveFromMarket(listingId); })});
        break;
    case ToggleState::Active:
        auctions.RequestWithdrawAuction(row.itemID(), refresh);
        break;
    case ToggleState::Expired:
        auctions.RequestRelistAuction(row.itemID(), refresh);
        break;
    case ToggleState::Sold:
        auctions.RequestClaimAuctionReward(row.itemID(), refresh);
        break;
    }
}

void TransferStatusScreen::OnRemove(UITransferStatusScreenEntry& row)
{
    // An expired listing is taken off with the same withdraw request that the Active section uses
    // for a running one.
    TheGame().auctionManager.RequestWithdrawAuction(row.itemID(), lifetime.Guard([this](bool) { Refresh(); }));
}

void TransferStatusScreen::OnQuickSell()
{
    if (!mSelectedPlayer)
        return;
    UILoadingDialogBox::ShowDialog();
    TheGame().squadService.ReleasePlayers({mSelectedPlayer->uid}, lifetime.Guard([this] {
        UILoadingDialogBox::HideDialog();
        // The selection is dropped before the refresh, so a late second call finds no card and
        // returns at the check above.
        mSelectedPlayer = nullptr;
        Refresh();
        services::Services::instance().analytics.firebase.SendCricketersQuicksellEvent(1);
    }));
}

void TransferStatusScreen::OnAddToMarket(int price)
{
    if (!mSelectedPlayer)
        return;
    UILoadingDialogBox::ShowDialog();
    // The callback keeps its own pointer to the card, since `mSelectedPlayer` may be cleared or
    // changed before the answer comes. The notice and the event then still concern the card that
    // was sent.
    const model::CricketerPtr card = mSelectedPlayer;
    TheGame().auctionManager.RequestAuctionPlayer(*card, price, lifetime.Guard([this, card](bool success) {
        UILoadingDialogBox::HideDialog();
        if (success)
        {
            UIManager::instance().dialogBoxManager.Show(game::PlayerOnMarketNotice{card});
            services::Services::instance().analytics.firebase.SendCricketerListedEvent(card.get());
        }
        // A failed listing ends here too: no notice is shown, but the selection is dropped and the
        // screen refreshed.
        mSelectedPlayer = nullptr;
        Refresh();
    }));
}

void TransferStatusScreen::OnRemoveFromMarket(const std::string& listingId)
{
    UILoadingDialogBox::ShowDialog();
    TheGame().auctionManager.RequestWithdrawAuction(listingId, lifetime.Guard([this](bool) {
        UILoadingDialogBox::HideDialog();
        mSelectedPlayer = nullptr;
        Refresh();
    }));
}

// Flips the card in the selection: absent it is added with its value, present it is taken out. The
// state of the toggle is not looked at, so this must run exactly once for each real change. The
// result is false, with the selection untouched, when the row has no card.
bool ToggleQuicksell(QuicksellSelection& selection, const UITransferStatusScreenEntry& row, int value)
{
    if (!row.Player())
        return false;
    const std::string& uid = row.Player()->uid;
    if (selection.contains(uid))
        selection.erase(uid);
    else
        selection[uid] = value;
    return true;
}

void TransferStatusScreen::OnQuicksellToggle(UITransferStatusScreenEntry& row, int value)
{
    if (ToggleQuicksell(m_PlayersToQuicksell, row, value))
        ShowSelection();
}

// Brings the button, the texts and the rows into line with the selection, and has to be called
// after each change to it. Ticking cards worth 300 and 500 shows 2 and 800; unticking the first
// leaves 1 and 500. The texts are not rewritten for an empty selection, because their container is
// hidden.
void TransferStatusScreen::ShowSelection()
{
    const bool any = !m_PlayersToQuicksell.empty();
    m_PlayerToggleActionButton.SetActive(any);
    if (any)
    {
        int sum = 0;
        for (const auto& [uid, value] : m_PlayersToQuicksell)
            sum += value;
        m_PlayersSelectedText.SetText(std::to_string(m_PlayersToQuicksell.size()));
        m_PlayerToggleActionText.SetText(SignedMoney(sum));
    }
    m_PlayerToggleContainer.SetActive(any);
    // While any card is ticked, no row's own button can be pressed.
    for (int index = 0; index < m_PlayerGrid.itemCount(); ++index)
        m_PlayerGrid.Get(index)->DisableActionButton(any);
    onSelectedPlayersChanged(any);
}

void TransferStatusScreen::CancelQuicksell()
{
    // Switching off alone would change nothing when the toggle is already off, so it is switched
    // on first. With card A ticked and B not, switching on adds B, and switching off then takes
    // both out again through their rows.
    m_SelectAllToggle.SetIsOn(true);
    m_SelectAllToggle.SetIsOn(false);
    // Catches what the rows could not untick, such as a card whose row is no longer among the
    // select-all handlers.
    if (!m_PlayersToQuicksell.empty())
    {
        m_PlayersToQuicksell.clear();
        ShowSelection();
    }
}

void TransferStatusScreen::ShowConfirmQuicksellPlayers()
{
    // An empty selection opens no dialog, so the confirmation has at least one card to ask about.
    if (m_PlayersToQuicksell.empty())
        return;
    UIManager::instance().dialogBoxManager.GetDialog<UIQuicksellMultiDialogBox>().Show(m_PlayersToQuicksell);
}

void TransferStatusScreen::OnRefreshListButton()
{
    // The spinner goes whichever way the call ends, an unreadable answer too: it goes with the callback.
    struct Spinner
    {
        Spinner() { UILoadingDialogBox::ShowDialog(); }
        ~Spinner() { UILoadingDialogBox::HideDialog(); }
        // A copy would hide the dialog a second time on its own destruction, so copying is ruled
        // out and ownership is shared instead.
        Spinner(const Spinner&) = delete;
    };
    // Shared, so that copies of the callback own the same spinner. The pointer held here goes when
    // the method returns, and the dialog is hidden once the last copy of the callback has been
    // destroyed.
    auto spinner = std::make_shared<Spinner>();
    TheGame().auctionManager.RequestResolveAuction(lifetime.Guard([this, spinner] { Refresh(); }));
}

}
