/*
 * Lets the player choose a card for one slot of a trade challenge, and draws the slots and
 * requirement rows around that choice. The panel keeps the challenge and the owner's callbacks,
 * fetches and sorts the free reserves, and hands one page of them to reusable list entries. A
 * tapped entry reports its uid to the panel, which stores it, tells the owner at once and switches
 * the other entries off. Because the owner hears of a choice before it is confirmed, closing has
 * to report the original card again. Slots and requirement rows keep no choice of their own and
 * only pass taps on.
 */
#include "ui/trade/UITradeSelectPlayerPanel.h"

#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/economy/TradeChallengeManager.h"
#include "model/team/Team.h"
#include "presentation/graphics/UIColors.h"
#include "services/Services.h"
#include "ui/controls/Paging.h"
#include "ui/framework/UIManager.h"
#include "ui/trade/Trade_SelectPlayersScreen.h"

#include <algorithm>

namespace ui
{
namespace
{

game::Game& TheGame()
{
    return game::Game::instance();
}

game::TradeChallengeManager& Trades()
{
    return TheGame().tradeChallengeManager;
}

/// The select-players screen that owns the panel, when it is the current screen.
Trade_SelectPlayersScreen* OwningScreen()
{
    // The cast gives null when another kind of screen is current, so callers test the result
    // before using it.
    return dynamic_cast<Trade_SelectPlayersScreen*>(UIManager::instance().currentScreen());
}

}

// A card of the list

void UITradeSelectPlayerEntry::OnCreate()
{
    m_SelectButton.OnClick(lifetime, [this] { OnClicked(); });
}

// The action and the card are stored first because a selected entry reports itself before this
// method returns, and UpdateState reads both of them.
void UITradeSelectPlayerEntry::Setup(model::CricketerPtr card, bool selected, SelectAction onSelect,
                                     const std::vector<model::TradeFilterKind>& criteriaTypes)
{
    m_OnSelect = std::move(onSelect);
    mCard = std::move(card);
    if (m_PlayerData && mCard)
        m_PlayerData->Setup(mCard, model::KitMode::Count);
    if (selected)
    {
        // The flag is set directly instead of through SetState: a reused entry may already be on,
        // and SetState would then return without reporting the new card.
        m_IsOn = true;
        UpdateState();
    }
    // A marker's position is read as the numeric value of a filter kind, so marker 2 shows only
    // when criteriaTypes contains the kind with value 2. Reordering either the layout or the enum
    // would light the wrong markers.
    const std::vector<scene::Node> markers = m_CriteriaTypesObjects.Each();
    for (int index = 0; index < std::ssize(markers); ++index)
        markers[index].SetActive(std::ranges::find(criteriaTypes, static_cast<model::TradeFilterKind>(index)) !=
                                 criteriaTypes.end());
    node.SetActive(true);
}

void UITradeSelectPlayerEntry::OnClicked()
{
    // A second tap on the chosen card does nothing; a choice is undone by picking another card or
    // by clearing the selection.
    if (m_IsOn)
        return;
    m_IsOn = true;
    UpdateState();
}

void UITradeSelectPlayerEntry::SetState(bool isOn)
{
    // This early return also ends the loop between entry and panel: a report makes the panel call
    // SetState on its entries, and the one that reported is already on.
    if (isOn == m_IsOn)
        return;
    m_IsOn = isOn;
    UpdateState();
}

void UITradeSelectPlayerEntry::UpdateState()
{
    m_UntoggledObjects.SetActive(!m_IsOn);
    m_ToggledObjects.SetActive(m_IsOn);
    if (m_IsOn && m_OnSelect)
        m_OnSelect(PlayerID());
}

// A slot

void UITradePlayerSlot::OnCreate()
{
    m_Button.OnClick(lifetime, [this] { OnButtonClicked(); });
}

void UITradePlayerSlot::OnButtonClicked() const
{
    // The screen sets the slot up again while it answers, which replaces the action.
    if (const auto action = m_OnSelectPlayer)
        action();
}

void UITradePlayerSlot::Setup(const std::string& uid, std::function<void()> onSelectPlayer)
{
    m_OnSelectPlayer = std::move(onSelectPlayer);
    m_Cricketer = uid.empty() ? nullptr : TheGame().team().squadManager.GetCricketer(uid);
    // One lookup result drives both nodes, so exactly one of the filled and empty looks is on.
    m_FilledObjects.SetActive(m_Cricketer != nullptr);
    m_EmptyObjects.SetActive(m_Cricketer == nullptr);
    if (m_Cricketer && m_PlayerData)
        m_PlayerData->Setup(m_Cricketer, model::KitMode::Count);
    node.SetActive(true);
}

void UITradePlayerSlot::PlaySwapAnimation() const
{
    if (m_SwapAnimator)
        m_SwapAnimator.Play("Swap");
}

// A requirement

void UITradeLogicRequirementEntry::OnCreate()
{
    m_Button.OnClick(lifetime, [this] { OnButtonClicked(); });
}

void UITradeLogicRequirementEntry::OnButtonClicked() const
{
    // The screen draws its rows again while it answers, which replaces the action.
    if (const auto action = m_OnToggle)
        action();
}

// Completion is taken from the caller and not worked out from the numbers: 3 of 3 with completed
// false still draws as incomplete. An unmet row has a white label and only its progress in the
// negative colour.
void UITradeLogicRequirementEntry::Setup(bool completed, const std::string& label, int progress, int target,
                                         std::function<void()> onToggle)
{
    m_OnToggle = std::move(onToggle);
    m_IncompleteObjects.SetActive(!completed);
    m_CompleteObjects.SetActive(completed);
    const presentation::UIColors& colours = presentation::UIColors::instance();
    m_LogicText.SetText(label);
    m_LogicText.SetColor(completed ? scene::Tint(colours.statPositiveColor) : scene::Tint(1, 1, 1, 1));
    m_ProgressText.SetText(GameUtility::LabelText::Fraction(progress, target));
    m_ProgressText.SetColor(completed ? colours.statPositiveColor : colours.statNegativeColor);
    node.SetActive(true);
}

// The panel

void UITradeSelectPlayerPanel::OnCreate()
{
    // A layout value of 0 or less becomes 1, which keeps the division in lastPage valid.
    if (node.Has("entriesPerPage"))
        m_EntriesPerPage = std::max(1, node.GetInt("entriesPerPage"));
    m_LeftButton.OnClick(lifetime, [this] { ChangePage(false); });
    m_RightButton.OnClick(lifetime, [this] { ChangePage(true); });
    m_ConfirmButton.OnClick(lifetime, [this] { OnConfirmClicked(); });
    m_ClearButton.OnClick(lifetime, [this] { OnClearSelectionClicked(); });
    m_MarketButton.OnClick(lifetime, [this] { OnMarketButton(); });
    m_FilterButton.OnClick(lifetime, [this] { OnFilterButton(); });
    m_ClearFilterButton.OnClick(lifetime, [this] { OnClearFilterButton(); });
    m_CloseButton.OnClick(lifetime, [this] { CloseAndDiscardChanges(); });
    m_ShowUnsellablesToggle.OnValueChanged(lifetime, [this](bool isOn) { OnShowUnsellablesToggle(isOn); });
    if (m_OVRToggle)
    {
        // The toggle's own value is ignored, as the panel flips m_DescendingOrder itself. The
        // false below matches the initial descending order, since the handler passes the negated
        // flag.
        m_OVRToggle->m_Toggle.OnValueChanged(lifetime, [this](bool) { OnOVRToggleChanged(); });
        m_OVRToggle->ToggleObjects(false);
    }
}

// Opens the panel for one slot. The challenge is kept by address, so it must outlive the panel's
// use of it. With a non-empty uid, onSelect is already called from Refresh, before this method
// returns, so the callbacks have to be stored first. The sort direction and the unsellables switch
// carry over from the previous opening.
void UITradeSelectPlayerPanel::Setup(const model::TradeChallengeEntry& challenge, const std::string& uid,
                                     Action onConfirm, SelectAction onSelect, Action onHide,
                                     model::Criteria criteriaFilter)
{
    m_SelectedPlayer = uid;
    m_OriginalPlayerID = uid;
    m_OnConfirm = std::move(onConfirm);
    m_OnSelect = std::move(onSelect);
    m_OnHide = std::move(onHide);
    m_ChallengeEntry = &challenge;
    m_CriteriaFilter = criteriaFilter;
    // Read before Refresh, because the entries drawn there use these kinds for their markers.
    m_ChallengeCriteriaTypes = challenge.criteriaData.GetCriteriaSubTypes();
    m_PlayerStatsHeading.SetActive(!m_ChallengeCriteriaTypes.empty());
    Refresh();
    Show();
}

void UITradeSelectPlayerPanel::Refresh()
{
    if (!m_ChallengeEntry)
        return;
    SetupPlayers(m_ChallengeEntry->id, m_SelectedPlayer, m_CriteriaFilter);
    SetSelectedPlayerWidget();
}

void UITradeSelectPlayerPanel::Show()
{
    node.SetActive(true);
}

// The original uid is wiped last, so anything that still needs it must run before Hide. The
// selected uid stays.
void UITradeSelectPlayerPanel::Hide()
{
    node.SetActive(false);
    if (m_OnHide)
        m_OnHide();
    m_OriginalPlayerID.clear();
}

// The sort is stable in both directions, so equal ratings keep their relative order. A at 0.8, B
// at 0.7 and C at 0.8 become A, C, B when descending and B, A, C when ascending. The list must
// hold no null cards, as each one is dereferenced.
void UITradeSelectPlayerPanel::SortCandidates()
{
    const auto rating = [](const model::CricketerPtr& card) { return card->GetOverall01(); };
    if (m_DescendingOrder)
        std::ranges::stable_sort(m_ReserveCricketers, std::greater<>(), rating);
    else
        std::ranges::stable_sort(m_ReserveCricketers, std::less<>(), rating);
}

void UITradeSelectPlayerPanel::SetupPlayers(int /*challengeId*/, const std::string& selected, model::Criteria criteria)
{
    // Refresh passes m_SelectedPlayer itself here, which makes this a self-assignment; std::string
    // allows that.
    m_SelectedPlayer = selected;
    m_CriteriaFilter = criteria;
    m_ReserveCricketers = Trades().FilterReserveCricketers(m_UnsellablesOnly, true);
    SortCandidates();

    // With eight entries a page, eight cards still fit on one page and the ninth turns paging on.
    const bool paged = std::ssize(m_ReserveCricketers) >= RequiredReservesToUsePages();
    m_PageObject.SetActive(paged);
    // Each rebuild returns to the first page, even when the selected card is on a later one, so
    // the left arrow starts disabled.
    m_CurrentPage = 0;
    m_LeftButton.SetInteractable(false);
    m_RightButton.SetInteractable(paged);
    SetupPage();
    SetSelectedPlayerWidget();
    SetupFilters();
}

int UITradeSelectPlayerPanel::lastPage() const
{
    // The index is zero-based: with eight a page, 8 cards give 0, 9 give 1 and 17 give 2. The
    // empty case is split off because size() - 1 is unsigned and would wrap around.
    return m_ReserveCricketers.empty() ? 0 : static_cast<int>(m_ReserveCricketers.size() - 1) / m_EntriesPerPage;
}

// Draws the current page into entries that are reused from page to page. A reused entry can still
// be on from its former card, so callers must follow with SetSelectedPlayerWidget, as SetupPlayers
// and ChangePage do.
void UITradeSelectPlayerPanel::SetupPage()
{
    if (m_GridScroll)
        m_GridScroll.ResetToTop();
    m_PlayerList.HideAllEntries();
    m_PlayerList.ResetFromNextIndex();
    m_PlayerEntries.clear();

    // With 9 cards and eight a page, page 1 runs from 8 to min(16, 9) = 9 and so draws a single
    // card.
    const int first = m_CurrentPage * m_EntriesPerPage;
    const int end = std::min<int>(first + m_EntriesPerPage, static_cast<int>(m_ReserveCricketers.size()));
    for (int index = first; index < end; ++index)
    {
        UITradeSelectPlayerEntry* entry = m_PlayerList.GetOrCreateNextItem();
        if (!entry)
            break;
        const model::CricketerPtr& card = m_ReserveCricketers[index];
        // A selected card reports from inside this call, while m_PlayerEntries holds only the
        // entries before it. They are switched off then, and the rest are settled after the page
        // is complete.
        entry->Setup(card, card->uid == m_SelectedPlayer,
                     lifetime.Guard([this](const std::string& uid) { SetSelectedPlayer(uid); }),
                     m_ChallengeCriteriaTypes);
        m_PlayerEntries.push_back(entry);
    }
    m_PageNumberText.SetText(GameUtility::LabelText::Fraction(m_CurrentPage + 1, lastPage() + 1));

    // Only an empty list with the unsellables switch on counts here; an empty list without it
    // keeps the market text.
    const bool emptyUnsellables = m_UnsellablesOnly && m_PlayerEntries.empty();
    if (m_NoPlayersObject)
    {
        m_NoPlayersObject.SetAsLastSibling();
        m_NoPlayersObject.SetActive(true);
    }
    m_NoPlayersMarketText.SetActive(!emptyUnsellables);
    m_NoPlayersUnsellablesText.SetActive(emptyUnsellables);
    m_EmptyUnsellablesStateObjects.SetActive(emptyUnsellables);
}

void UITradeSelectPlayerPanel::ChangePage(bool forward)
{
    const int last = lastPage();
    m_CurrentPage = StepPage(m_CurrentPage, forward, last);
    SetupPage();
    SetPageArrows(m_LeftButton, m_RightButton, m_CurrentPage, last);
    SetSelectedPlayerWidget();
}

void UITradeSelectPlayerPanel::SetSelectedPlayer(const std::string& uid)
{
    m_SelectedPlayer = uid;
    SetSelectedPlayerWidget();
}

// Brings the larger view, the owner and the page's entries in line with m_SelectedPlayer. The
// owner can be told the same uid several times for one draw, so its callback must bear repeats.
// The loop walks a copy, since a report may redraw the page and change m_PlayerEntries. An empty
// selection is not reported from here.
void UITradeSelectPlayerPanel::SetSelectedPlayerWidget()
{
    if (m_SelectedPlayer.empty())
    {
        if (m_SelectedPlayerData)
            m_SelectedPlayerData->SetActive(false);
    }
    else
    {
        if (m_SelectedPlayerData)
        {
            m_SelectedPlayerData->SetActive(true);
            // The larger view gets false and an empty action, so it never reports the card it
            // shows.
            m_SelectedPlayerData->Setup(TheGame().team().squadManager.GetCricketer(m_SelectedPlayer), false, {},
                                        m_ChallengeCriteriaTypes);
        }
        if (m_OnSelect)
            m_OnSelect(m_SelectedPlayer);
    }

    // An entry switched on reports its card again, which selects the same card once more.
    for (UITradeSelectPlayerEntry* entry : std::vector(m_PlayerEntries))
        if (entry)
            entry->SetState(!m_SelectedPlayer.empty() && entry->PlayerID() == m_SelectedPlayer);
}

void UITradeSelectPlayerPanel::ClearSelection()
{
    m_SelectedPlayer.clear();
    SetSelectedPlayerWidget();
    // The widget update stays silent for an empty selection, so the empty uid is reported here.
    if (m_OnSelect)
        m_OnSelect({});
}

void UITradeSelectPlayerPanel::OnConfirmClicked()
{
    // The hide callback runs before the confirm callback. No uid is passed, because m_OnSelect has
    // already delivered the choice.
    Hide();
    if (m_OnConfirm)
        m_OnConfirm();
}

void UITradeSelectPlayerPanel::CloseAndDiscardChanges()
{
    // This has to come before Hide, which clears the original uid.
    if (m_OnSelect)
        m_OnSelect(m_OriginalPlayerID);
    Hide();
}

void UITradeSelectPlayerPanel::OnShowUnsellablesToggle(bool isOn)
{
    m_UnsellablesOnly = isOn;
    // Before the first Setup there is no challenge, so only the flag is kept and the next Setup
    // applies it.
    if (m_ChallengeEntry)
        SetupPlayers(m_ChallengeEntry->id, m_SelectedPlayer, m_CriteriaFilter);
}

void UITradeSelectPlayerPanel::OnOVRToggleChanged()
{
    m_DescendingOrder = !m_DescendingOrder;
    if (m_OVRToggle)
        m_OVRToggle->ToggleObjects(!m_DescendingOrder);
    // The cards already fetched are sorted again without a new query, and ChangePage then redraws
    // the entries, arrows and selection.
    SortCandidates();
    m_CurrentPage = 0;
    ChangePage(false);
}

void UITradeSelectPlayerPanel::SetupFilters()
{
    const int count = Trades().Filter.GetActiveFilterCount();
    m_FiltersONObjects.SetActive(count > 0);
    m_FiltersCountText.SetText(std::to_string(count));
}

void UITradeSelectPlayerPanel::OnFilterButton()
{
    if (Trade_SelectPlayersScreen* screen = OwningScreen())
        screen->SetState(Trade_SelectPlayersScreen::State::Filter);
    SetupFilters();
}

void UITradeSelectPlayerPanel::OnClearFilterButton()
{
    if (Trade_SelectPlayersScreen* screen = OwningScreen())
        screen->ClearFilter();
    // The filter is cleared first, so that the rebuilt list and the filter count both reflect it.
    Refresh();
}

void UITradeSelectPlayerPanel::OnMarketButton()
{
    // Without services only the analytics report is skipped; the screen still changes.
    if (services::Services::exists())
        services::Services::instance().analytics.OnTradeChallengeMarketVisited(-1);
    UIManager::instance().ChangeScreen(game::Screen::MarketplaceScreen);
}

}
