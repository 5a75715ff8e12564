/*
 * Edits the record of cards set against one trade challenge and claims its reward. A request picks
 * the challenge; after that, the handlers that change cards write to the manager's live record and
 * call Setup, which redraws slots, requirements and buttons from it, so the widgets are not the
 * source of truth. OnBackButton compares the live record with the copy taken in SetChallenge and
 * sends it if it differs, except during a claim, which m_Claiming marks. SetChallenge has to come
 * before OnEnter, as Setup only logs a warning without a challenge.
 */
#include "ui/trade/Trade_SelectPlayersScreen.h"

#include "foundation/text/EnumText.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"
#include "model/databases/store/TradeChallengesDatabase.h"
#include "services/Services.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"

namespace ui
{
namespace
{

// Localisation keys, not display text. The first three are patterns that CreateRequirementEntries
// fills with a number or with names.
constexpr std::string_view kCardCountText = "KVO_C_Loc_2104";
constexpr std::string_view kCountryText = "KVO_C_Loc_2107";
constexpr std::string_view kSpecificPlayerText = "KVO_C_Loc_2111";
constexpr std::string_view kClearTitle = "KVO_C_Loc_3038";
constexpr std::string_view kClearText = "KVO_C_Loc_3037";
constexpr std::string_view kClearConfirm = "KVO_C_Loc_1840";
constexpr std::string_view kCancel = "KVO_C_Loc_458";
constexpr std::string_view kFinishTitle = "KVO_C_Loc_2148";
constexpr std::string_view kFinishText = "KVO_C_Loc_2149";
constexpr std::string_view kFinishConfirm = "KVO_C_Loc_2147";

game::Game& TheGame()
{
    return game::Game::instance();
}

game::TradeChallengeManager& Trades()
{
    return TheGame().tradeChallengeManager;
}

// Null while the services do not exist, so callers test the result before reporting.
services::AnalyticsManager* Analytics()
{
    return services::Services::exists() ? &services::Services::instance().analytics : nullptr;
}

}

void Trade_SelectPlayersScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::ShowBoth, .showHomeButton = true, .showBackButton = true};
}

// An id below 0, the request's default, becomes a null challenge, which SetChallenge ignores: the
// screen then keeps the challenge it had.
void Trade_SelectPlayersScreen::OnRequest(const SelectTradePlayers& request)
{
    SetChallenge(request.challengeId < 0
                     ? nullptr
                     : model::Databases::instance().tradeChallengeDatabase().GetTradeChallenge(request.challengeId));
}

void Trade_SelectPlayersScreen::SetChallenge(const model::TradeChallengeEntry* entry)
{
    if (!entry)
        return;
    m_TradeEntry = entry;
    // The copy is taken before the screen edits anything. A pointer to the live record would not
    // do, as OnBackButton would then compare the record with itself.
    m_ProgressCopy = Trades().GetTradeChallengeProgress(entry->id).Copy();
    if (m_RewardWidget)
        if (const auto reward = Trades().GetReward(entry->id))
            m_RewardWidget->Setup(*reward);
}

// Only looks the record up and, unlike GetTradeChallengeProgress, starts none, hence the null for
// a challenge without one. The pointer leads into the manager's map, so fetch it anew in each
// handler and do not keep it across a callback.
Trade_SelectPlayersScreen::Progress* Trade_SelectPlayersScreen::progress() const
{
    if (!m_TradeEntry || !TheGame().save().tradeChallengeUserData)
        return nullptr;
    auto& started = Trades().data().challengesInProgress;
    const auto found = started.find(m_TradeEntry->id);
    return found == started.end() ? nullptr : &found->second;
}

void Trade_SelectPlayersScreen::OnStart()
{
    UIScreen::OnStart();
    m_AutoPickButton.OnClick(lifetime, [this] { OnAutoPickClicked(); });
    m_ClearButton.OnClick(lifetime, [this] { OnClearClicked(); });
    m_ConfirmButton.OnClick(lifetime, [this] { OnFinishChallengeClicked(); });
    m_FilterBackButton.OnClick(lifetime, [this] { OnFilterBackButtonClicked(); });
    if (m_SelectPlayerPanel)
        m_SelectPlayerPanel->Hide();
}

void Trade_SelectPlayersScreen::OnEnter()
{
    UIScreen::OnEnter();
    SetState(State::Core);
    m_Claiming = false;
    Setup();
    if (services::AnalyticsManager* analytics = Analytics())
        analytics->OnTradeChallengeInteracted(m_TradeEntry ? m_TradeEntry->id : -1);
    if (m_SelectPlayerPanel && m_SelectPlayerPanel->node.activeInHierarchy())
        m_SelectPlayerPanel->Refresh();
    if (m_CricketerFilter)
        m_CricketerFilter->Setup(UICricketerFilter::Mode::TradeChallenges,
                                 lifetime.Guard([this] { OnFilterSearch(); }));
}

void Trade_SelectPlayersScreen::Setup()
{
    if (!m_TradeEntry)
        return Debug::LogWarning("Error, no trade challenge entry to setup");

    m_HeaderText.SetText(m_TradeEntry->GetTitle());
    m_AutoPickButton.SetActive(m_TradeEntry->autoPickEnabled);
    // Validation comes first, so that the requirement rows and the confirm button are worked out
    // from the record as validation leaves it.
    ValidateAndRefreshPlayers();
    CreateRequirementEntries();
    m_ConfirmButton.SetInteractable(m_TradeEntry->EvaluateChallenge(TheGame().criteriaContext()));
    const Progress* live = progress();
    m_ClearButton.SetInteractable(live && !live->tradingPlayers.empty());
}

// The state's number picks the one object to show: SelectPlayer is 1, so the object at 1 goes on
// and the others off. The scene must list them in the order of State.
void Trade_SelectPlayersScreen::SetState(State state)
{
    m_State = state;
    const std::vector<scene::Node> objects = m_StateObjects.Each();
    for (int index = 0; index < std::ssize(objects); ++index)
        objects[index].SetActive(index == ToIndex(state));
    // The rows act as filters for the player panel, so they take taps only in that panel's state.
    m_RequirementsCanvasGroup.SetInteractable(state == State::SelectPlayer);
}

// With 8 slots in the scene and 3 cards asked for, the layout gets 3, slots 0 to 2 are set up and
// 3 to 7 hidden. If 10 were asked for, the layout would get 8, the number of slots that exist.
void Trade_SelectPlayersScreen::ValidateAndRefreshPlayers()
{
    const int count = m_TradeEntry->criteriaData.playerCount;
    if (m_SlotsLayout)
        m_SlotsLayout.Set("slotCount", std::min(count, m_PlayerSlots.size()));
    Progress* live = progress();
    for (int index = 0; index < m_PlayerSlots.size(); ++index)
    {
        UITradePlayerSlot* slot = m_PlayerSlots[index];
        if (index >= count)
        {
            slot->SetActive(false);
            continue;
        }
        const std::string uid = live ? Trades().ValidateAndGetPlayerAtIndex(*live, index) : std::string();
        // Index and uid are captured by value, so a tap uses the card as of this call; after a
        // change, Setup has to run again to renew the callbacks. Criteria::Count opens the panel
        // with no criterion chosen.
        slot->Setup(uid, lifetime.Guard([this, index, uid] {
            SetState(State::SelectPlayer);
            OpenSelectPlayerPanel(index, uid, model::Criteria::Count);
        }));
    }
}

void Trade_SelectPlayersScreen::CreateRequirementEntries()
{
    const model::TradeChallengeEntry& entry = *m_TradeEntry;
    const model::TradeChallengeEntryCriteriaLogic& wanted = entry.criteriaData;
    const model::CriteriaContext context = TheGame().criteriaContext();
    const model::PlacedCards placed = model::PlacedCards::Of(entry.id, context);
    const Progress* live = progress();

    m_RequirementsCountText.SetText(GameUtility::LabelText::Fraction(entry.GetCompletedSubLogicExpressionCount(context),
                                                                     wanted.GetTotalExpressionCount()));
    // Rows are reused from call to call. Hiding them all and starting again at the first keeps old
    // rows from showing below a shorter list.
    m_RequirementsTextGrid.HideAllEntries();
    m_RequirementsTextGrid.ResetFromNextIndex();
    const auto nextRow = [this]() -> UITradeLogicRequirementEntry* {
        return m_RequirementsTextGrid.GetOrCreateNextItem();
    };
    const auto onTap = [this](model::Criteria criteria, FilterParameter parameter = {}) {
        return lifetime.Guard([this, criteria, parameter] { OnCriteriaToggleActive(criteria, parameter); });
    };

    if (UITradeLogicRequirementEntry* row = nextRow())
        row->Setup(entry.PlayerCountRequirementMet(context),
                   Localisation::Localise(kCardCountText, {.intValue1 = wanted.playerCount}),
                   live ? static_cast<int>(live->tradingPlayers.size()) : 0, wanted.playerCount,
                   onTap(model::Criteria::PlayerCount));

    for (const model::TradeChallengeCountryData& country : wanted.countryData)
        if (UITradeLogicRequirementEntry* row = nextRow())
            row->Setup(country.CountryRequirementMet(placed),
                       Localisation::Localise(kCountryText, {.stringValue1 = GetText(country.country)}),
                       country.PlayersFromCountry(placed), country.requirement,
                       onTap(model::Criteria::Nationality, country.country));

    for (const model::TradeChallengeSpecificPlayerData& player : wanted.specificPlayerData)
        if (UITradeLogicRequirementEntry* row = nextRow())
        {
            const bool met = player.RequirementMet(placed);
            // The card is created only for its name, so the base variant will do; the variant that
            // the challenge wants is put into the text separately. A null card gives an empty
            // name.
            const model::CricketerPtr card = model::Cricketer::Create(player.playerID, model::Variant::Base);
            row->Setup(
                met,
                Localisation::Localise(kSpecificPlayerText, {.stringValue1 = std::string(EnumName(player.variant)),
                                                             .stringValue2 = card ? card->fullName() : std::string()}),
                met ? 1 : 0, 1, onTap(model::Criteria::SpecificPlayer, player.playerID));
        }

    for (int index = 0; index < wanted.GetSubLogicExpressionCount(); ++index)
    {
        const std::string label = wanted.GetCriteriaSubLogicExpressionString(index);
        // An expression without a label is skipped before a row is taken, so no blank row appears,
        // and index still matches the expression's number in the calls below.
        if (label.empty())
            continue;
        UITradeLogicRequirementEntry* row = nextRow();
        if (!row)
            break;
        const model::Criteria criteria = wanted.GetCriteriaType(index);
        row->Setup(entry.EvaluateSubLogicExpression(index, context), label, entry.GetSubLogicProgress(index, context),
                   wanted.GetSubLogicTarget(index), onTap(criteria));
    }
}

void Trade_SelectPlayersScreen::OpenSelectPlayerPanel(int slotIndex, const std::string& uid, model::Criteria filter)
{
    if (m_SelectPlayerPanel && m_TradeEntry)
        m_SelectPlayerPanel->Setup(
            *m_TradeEntry, uid, lifetime.Guard([this, slotIndex] { OnConfirmUpdateCardSlot(slotIndex); }),
            lifetime.Guard([this, slotIndex](const std::string& chosen) { OnSelectPlayerSelected(chosen, slotIndex); }),
            lifetime.Guard([this] { OnHideSelectPlayerPanel(); }), filter);
    // Blocks finishing while a card is being chosen; the next Setup decides the button afresh.
    m_ConfirmButton.SetInteractable(false);
}

void Trade_SelectPlayersScreen::OnSelectPlayerSelected(const std::string& uid, int slotIndex)
{
    if (!m_TradeEntry)
        return;
    Trades().GetTradeChallengeProgress(m_TradeEntry->id).SetPlayerAtIndex(slotIndex, uid);
    Setup();
}

void Trade_SelectPlayersScreen::OnConfirmUpdateCardSlot(int slotIndex)
{
    // Setup goes first, so that the animation plays on the slot as redrawn from the record.
    Setup();
    if (slotIndex >= 0 && slotIndex < m_PlayerSlots.size())
        m_PlayerSlots[slotIndex]->PlaySwapAnimation();
}

void Trade_SelectPlayersScreen::OnCriteriaToggleActive(model::Criteria criteria, FilterParameter parameter)
{
    if (criteria == model::Criteria::Count || !m_TradeEntry)
        return;
    // The reset has to come before SetFilterCriteria, so that it cannot undo the criterion just
    // tapped. The panel's players and the filter's own display follow last, as they depend on that
    // criterion.
    ClearFilter();
    if (m_SelectPlayerPanel)
        m_SelectPlayerPanel->ClearSelection();
    Trades().SetFilterCriteria(criteria, m_TradeEntry->id, false, parameter);
    if (m_SelectPlayerPanel)
        m_SelectPlayerPanel->SetupPlayers(m_TradeEntry->id, {}, criteria);
    if (m_CricketerFilter)
        m_CricketerFilter->RefreshFilterUI();
}

void Trade_SelectPlayersScreen::OnAutoPickClicked()
{
    if (!m_TradeEntry)
        return;
    Trades().AutoFillRepeatableChallenge(*m_TradeEntry);
    Setup();
}

void Trade_SelectPlayersScreen::OnClearClicked()
{
    UIConfirmDialogBox::ShowConfirmChanges(lifetime.Guard([this] {
        // Looked up when the player confirms, not when the dialog opens, as the record may have
        // been replaced in between.
        if (Progress* live = progress())
            live->ClearTradingPlayers();
        Setup();
    }),
                                           {}, kClearTitle, kClearText, kClearConfirm, kCancel, true);
}

void Trade_SelectPlayersScreen::OnFinishChallengeClicked()
{
    UIConfirmDialogBox::ShowConfirmChanges(lifetime.Guard([this] {
        // A second press while the claim is under way trades nothing more.
        if (m_Claiming || !m_TradeEntry)
            return;
        m_Claiming = true;
        Trades().ClaimChallengeReward(*m_TradeEntry, lifetime.Guard([this] {
            // Going back happens with m_Claiming still up, because OnBackButton sends no slots
            // while it is: the cards have just been traded, so there is no edit left to send.
            UIManager::instance().OnBackButton();
            m_Claiming = false;
        }));
    }),
                                           {}, kFinishTitle, kFinishText, kFinishConfirm, kCancel, false);
}

void Trade_SelectPlayersScreen::OnFilterSearch()
{
    const int id = m_TradeEntry ? m_TradeEntry->id : -1;
    if (services::AnalyticsManager* analytics = Analytics())
        analytics->OnTradeChallengeFilterSearch(id);
    // The reserves are filtered before the panel's Refresh, so that it works from the new result.
    Trades().FilterReserveCricketers(false, true);
    m_CurrentFilterCountText.SetText("0");
    SetState(State::SelectPlayer);
    if (m_SelectPlayerPanel)
        m_SelectPlayerPanel->Refresh();
}

void Trade_SelectPlayersScreen::ClearFilter()
{
    if (m_CricketerFilter)
        m_CricketerFilter->ResetFilter(true, false);
}

// Sends the record only when it differs from the copy made in SetChallenge, so a visit without
// edits causes no update. The base class's handling follows in either case.
UIScreen::NavigationResult Trade_SelectPlayersScreen::OnBackButton()
{
    if (!m_Claiming && m_ProgressCopy)
        if (const Progress* live = progress(); live && m_ProgressCopy->IsDirty(*live))
            Trades().UpdateChallengeProgress(*live);
    return UIScreen::OnBackButton();
}

}
