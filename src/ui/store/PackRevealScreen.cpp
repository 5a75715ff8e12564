/*
 * Runs a reveal as a small state machine: Start takes the next pack, PrePackOpen fetches its
 * cards, Revealing turns them over one press at a time, and RevealAll shows the overview. The
 * hand-over methods must run before OnEnter, because they set the reveal type and the data that
 * OnEnter checks. Opening is asynchronous, so a press that comes too early is stored and replayed
 * when the cards arrive. From the overview a further press sells the marked cards and then either
 * starts the next queued pack or leaves the screen.
 */
#include "ui/store/PackRevealScreen.h"

#include "game/ports/DialogRequests.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/SquadService.h"
#include "game/economy/PackManager.h"
#include "game/economy/StoreManager.h"
#include "game/economy/StoreProduct.h"
#include "model/databases/Databases.h"
#include "model/team/SquadManager.h"
#include "services/Services.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"

#include <fmt/ranges.h>

namespace ui
{

namespace
{

using Localisation::Localise;

// The fallback title when neither a store product nor a pack record supplies a name.
constexpr TextId kUnknownPackName = FrontendText(10001441);
constexpr TextId kAddPlayersToSquad = MainText(939);
/// A single card joins in the singular, which the count's own text cannot say in any language.
constexpr TextId kOnePlayerJoinsSquad = MainText(7530);
/// A pack record with this bonus id offers no bonus card.
constexpr int kNoBonusPlayer = -1;

// Null while no game is active, so callers test the result before they use it.
model::SquadManager* Squad()
{
    return game::Game::isActive() ? &game::Game::instance().team().squadManager : nullptr;
}

const model::PackDatabaseEntry* FindPack(const std::string& packID)
{
    return model::Databases::instance().packDatabase().GetPack(packID);
}

// These two types go through the queue and turn cards over one by one. A StorePurchase changes to
// one of them once its purchase has been answered.
bool IsPackType(PackRevealScreen::RevealType type)
{
    using enum PackRevealScreen::RevealType;
    return type == IAPPack || type == IAPPackSinglePlayer;
}

}

// Hand-overs

void PackRevealScreen::AddPackReveal(const std::string& packId, OpenedPack result, int count)
{
    Debug::LogFormat("AddPackReveal: {0} x{1}", packId, count);
    SetRevealType(RevealType::IAPPack);
    // With a count of 3 the queue gains one pack that holds the result and two with none, which
    // are opened by a request when their turn comes. A count of 0 queues nothing and the result is
    // dropped.
    for (int i = 0; i < count; ++i)
        mQueuedPacks.push_back({packId, i == 0 ? std::move(result) : nullptr});
}

void PackRevealScreen::AddPacksReveal(const std::vector<std::string>& packIds)
{
    SetRevealType(RevealType::IAPPack);
    Debug::LogFormat("AddPacksReveal: [{}]", fmt::join(packIds, ";"));
    for (const std::string& id : packIds)
        mQueuedPacks.push_back({id, nullptr});
}

void PackRevealScreen::AddPlayerReveal(model::CricketerPtr cricketer)
{
    SetRevealType(RevealType::SinglePlayer);
    m_CricketerToReveal = std::move(cricketer);
    // No pack is dequeued for a single cricketer, so the count is written here directly, and the
    // bonus widget left from an earlier pack is hidden.
    cardRemainingText.SetText("1");
    if (m_SingleBonusPlayerWidget)
        m_SingleBonusPlayerWidget->SetActive(false);
    if (m_BigRevealCard)
        m_BigRevealCard->SetActive(true);
}

void PackRevealScreen::OnRequest(const game::PlayerReveal& request)
{
    if (request.card)
        AddPlayerReveal(std::make_shared<model::Cricketer>(*request.card));
}

void PackRevealScreen::AddPlayerReveal(int playerId, model::Variant variant, bool unsellable)
{
    AddPlayerReveal(model::Cricketer::Create(playerId, variant, unsellable));
}

void PackRevealScreen::AddStorePackPurchase(const std::string& storeItemId, const std::string& packId)
{
    Debug::Log("AddStorePurchase: " + storeItemId + " - " + packId);
    if (!storeItemId.empty() && game::Game::isActive())
    {
        mStoreItemID = storeItemId;
        mStoreProduct = game::Game::instance().storeManager.GetStoreProductById(storeItemId);
    }
    mPackID = packId;
    mPack = FindPack(packId);
    // The record's card count is a first figure that the real result replaces in
    // OnPlayerDataEntries. An unknown pack id leaves mPack null, which makes OnEnter leave at
    // once.
    mCardRemaining = mTotalUnlockedPlayerCount = mPack ? mPack->cardCount : 0;
    ShowCardsRemaining();
    SetRevealType(RevealType::StorePurchase);
    if (m_PackToOpen && mPack)
        m_PackToOpen->Setup(*mPack);
}

// The screen

void PackRevealScreen::OnCreate()
{
    // Returning here would show a reveal that has been seen.
    navigationOptions = {.mode = NavigationMode::Hidden, .addToBackStack = false};
    // A change of screen that is asked for while one is under way is dropped, as on entry with nothing to show.
    EveryFrame([this] {
        // Exit sets mLeavePending again from the manager's state, so a retry that gets through
        // also ends the retrying.
        if (mLeavePending && UIManager::exists() && !UIManager::instance().isChangingScreen())
            Exit();
    });
}

void PackRevealScreen::OnStart()
{
    UIScreen::OnStart();
    revealSequenceButtons.OnClick(lifetime, [this] { OnContinueRevealSequence(); });
    m_RevealAllButton.OnClick(lifetime, [this] { OnRevealAllButton(); });
    // DetailsCallback reads this flag, so that a tap reported during a scroll does not open a
    // cricketer's details.
    m_Scroll.OnStartDrag(lifetime, [this] { m_IsBeingDragged = true; });
    m_Scroll.OnEndDrag(lifetime, [this] { m_IsBeingDragged = false; });
}

void PackRevealScreen::OnEnter()
{
    UIScreen::OnEnter();
    // The check comes before ResetEntryData because that call already starts the state machine and
    // may request a pack.
    if (!HasSomethingToReveal())
    {
        Debug::LogWarning("[PackRevealScreen] Entered with nothing to reveal");
        return Exit();
    }
    ResetEntryData();
}

void PackRevealScreen::OnExit()
{
    Debug::Log("PackRevealScreen OnExit");
    // The quick-sale list is not cleared here, since the callback that Exit gives to the manager
    // still reads it. ResetEntryData empties it on the next entry.
    ClearPackData();
    mPackID.clear();
    mStoreItemID.clear();
    mStoreProduct.reset();
    OnOpenPack = {};
    UIScreen::OnExit();
}

bool PackRevealScreen::HasSomethingToReveal() const
{
    switch (m_RevealType)
    {
    case RevealType::IAPPack:
    case RevealType::IAPPackSinglePlayer:
        return !mQueuedPacks.empty();
    case RevealType::StorePurchase:
        return mPack != nullptr;
    case RevealType::SinglePlayer:
        return m_CricketerToReveal != nullptr;
    case RevealType::Count:
        break;
    }
    return false;
}

void PackRevealScreen::ResetEntryData()
{
    // This runs first because the Start state dequeues the pack and so sets the mPack whose name
    // is shown below. For a pack that came with its result, the whole opening takes place inside
    // this call.
    SetState(State::Start);
    if (mStoreProduct)
        packNameLabel.SetText(mStoreProduct->name());
    else if (mPack)
        packNameLabel.SetText(mPack->GetName());
    else
        packNameLabel.SetText(Localise(kUnknownPackName));
    m_PlayersToQuicksell.clear();
    m_IsAdRevealInProgress = false;
    mHasBonusPlayerJoined = false;
    m_HasShownBigReveal = false;
}

// Moves the front of the queue into the current-pack fields. On an empty queue those fields stay
// as they are.
void PackRevealScreen::TryDequeuePack()
{
    if (mQueuedPacks.empty())
        return;
    QueuedPack next = std::move(mQueuedPacks.front());
    mQueuedPacks.pop_front();
    mPackID = std::move(next.packID);
    mPack = FindPack(mPackID);
    if (m_PackToOpen && mPack)
        m_PackToOpen->Setup(*mPack);
    const int cardCount = mPack ? mPack->cardCount : 0;
    // The type is chosen from the record before the result is known: a record of 1 card gives
    // IAPPackSinglePlayer, while 5 cards or a missing record give IAPPack.
    SetRevealType(cardCount == 1 ? RevealType::IAPPackSinglePlayer : RevealType::IAPPack);
    mCardRemaining = mTotalUnlockedPlayerCount = cardCount;
    ShowCardsRemaining();
    mOpenPackResult = std::move(next.result);
    // A pack without a result counts as unopened, which makes RequestOpenPack ask for it.
    mIsPackOpened = mOpenPackResult != nullptr;
}

void PackRevealScreen::SetRevealType(RevealType type)
{
    // The type and its card container change together, so set the type through this method and not
    // by writing the field.
    m_RevealType = type;
    m_RevealTypeCardContainers.SetActive(true, ToIndex(type));
}

void PackRevealScreen::ShowCardsRemaining()
{
    cardRemainingText.SetText(std::to_string(mCardRemaining));
}

// Enters a state and does its entry work. Some states move straight on by calling this method
// again, so calls nest: a queued pack goes from Start to PrePackOpen, and a single cricketer from
// Start to Revealing.
void PackRevealScreen::SetState(State state)
{
    mCurrentState = state;
    switch (state)
    {
    case State::Start:
        if (IsPackType(m_RevealType))
        {
            TryDequeuePack();
            SetState(State::PrePackOpen);
        }
        else if (m_RevealType == RevealType::StorePurchase)
            SetState(State::PrePackOpen);
        else if (m_RevealType == RevealType::SinglePlayer)
            SetState(State::Revealing);
        break;
    case State::PrePackOpen:
        if (m_RevealType != RevealType::SinglePlayer)
        {
            if (m_BigRevealCard)
                m_BigRevealCard->HideUntilRevealed();
            revealingGroup.SetActive(true);
            overviewGroup.SetActive(false);
            RequestOpenPack();
        }
        break;
    case State::Revealing:
        // A name animation that is still running is moved to its end, which is the normalised time
        // 1.
        if (packNameAnimator && packNameAnimator.normalizedTime() < 1)
            packNameAnimator.Play(packNameAnimator.state(), 1);
        mCurrentPlayerIndex = 0;
        if (IsPackType(m_RevealType))
            RevealPlayer(0);
        else if (m_RevealType == RevealType::SinglePlayer)
            RevealSinglePlayer();
        break;
    case State::RevealAll:
        revealingGroup.SetActive(false);
        overviewGroup.SetActive(true);
        SetRevealType(m_RevealType);
        if (IsPackType(m_RevealType))
            ShowPlayersJoining();
        if (mIsRevealSinglePlayer && m_SingleRevealCard)
            m_SingleRevealCard->SkipReveal();
        // A lone card sits in m_SingleRevealCard and adds nothing to m_RevealEntries, so the
        // smaller of the two counts bounds the loop: a total of 1 with an empty list makes no
        // pass.
        for (int i = 0; i < std::min<int>(mTotalUnlockedPlayerCount, m_RevealEntries.size()); ++i)
            m_RevealEntries[i]->SkipReveal();
        break;
    case State::Count:
        break;
    }
    // This reads mCurrentState and not the parameter, because a nested call may have moved on. For
    // a single cricketer the outer call still has state Start when mCurrentState is Revealing, and
    // testing the parameter would hide the button again.
    m_RevealAllButton.SetActive(mCurrentState == State::Revealing);
}

// Opening

void PackRevealScreen::RequestOpenPack()
{
    // A pack that was handed over with its result is shown without a request.
    if (mIsPackOpened)
        return OnOpenPackResult(mOpenPackResult);
    if (!game::Game::isActive())
        return;
    game::PackManager& packs = game::Game::instance().packManager;
    const Lifetime& alive = lifetime;
    if (IsPackType(m_RevealType))
        packs.OpenPacks(mPackID, alive.Guard([this](const OpenedPack& result) { OnOpenPackResult(result); }));
    else if (m_RevealType == RevealType::StorePurchase)
        packs.PurchasePack(mStoreItemID, mPackID,
                           alive.Guard([this](const OpenedPack& result) { OnPurchaseAnswer(result); }));
}

void PackRevealScreen::OnPurchaseAnswer(const OpenedPack& result)
{
    const bool hasPackResult = result && result->packResult;
    const int cards = hasPackResult ? static_cast<int>(result->packResult->players.size()) : 0;
    if (cards > 0)
    {
        // The type has to change before the result is handled: Revealing and HandleContinue do
        // nothing for StorePurchase, so the cards would never turn. One card gives
        // IAPPackSinglePlayer, two or more give IAPPack.
        SetRevealType(cards < 2 ? RevealType::IAPPackSinglePlayer : RevealType::IAPPack);
        return OnOpenPackResult(result);
    }
    // A purchase without cards ends here. The log says which part of the answer was absent, and
    // the screen goes home without reaching the reveal.
    SetRevealType(RevealType::IAPPackSinglePlayer);
    DebugUtility::LogExceptionSilent(
        fmt::format("PurchaseFootballerPack unsuccessful. null:{0}. null pack:{1}. null players:{2} empty pack:{3}. "
                    "Error potentially caused by duplicated Azure function calls or cheating.",
                    !result, !hasPackResult, !hasPackResult, hasPackResult && cards == 0));
    LeaveForHome();
}

void PackRevealScreen::OnOpenPackResult(const OpenedPack& result)
{
    // A refusal opens nothing, and the screen has nothing to show.
    if (!result || !result->packResult)
    {
        Debug::LogWarning("[PackRevealScreen] The pack was not opened");
        return Exit();
    }
    // The whole result is kept beside the copied card list, because IsBonusOffered later reads its
    // packUserData.
    mOpenPackResult = result;
    mPackResult = result->packResult->players;
    Debug::LogFormat("Revealing {0} players", mPackResult.size());
    services::AnalyticsManager& analytics = services::Services::instance().analytics;
    analytics.tarnwick.OnOpenPack(mPackID, mPackResult, false, false);
    OnPlayerDataEntries();
    analytics.firebase.SendPackOpenEvent(mPack);
}

void PackRevealScreen::OnPlayerDataEntries()
{
    // The number of cards received replaces the record's figure, and the reveal and the overview
    // both count by it from here on.
    mCardRemaining = mTotalUnlockedPlayerCount = static_cast<int>(mPackResult.size());
    ShowCardsRemaining();
    mIsRevealTutorialPlayers = mPackID == TUTORIAL_PACK_KEY;
    mIsRevealSinglePlayer = mPackResult.size() == 1;
    if (mIsRevealSinglePlayer)
    {
        if (m_SingleRevealCard)
            SetupRevealPlayer(*m_SingleRevealCard, mPackResult.front());
    }
    else
    {
        // The list's cards are reused from pack to pack, so those of a larger earlier pack are
        // hidden before the needed ones are set up and shown again.
        m_RevealCardList.HideAllEntries();
        m_RevealEntries.clear();
        for (int i = 0; i < static_cast<int>(mPackResult.size()); ++i)
            if (UIPackRevealScreenCard* card = m_RevealCardList.GetOrCreateItem(i))
            {
                SetupRevealPlayer(*card, mPackResult[i]);
                m_RevealEntries.push_back(card);
            }
    }
    // The flag must be set before the stored press is replayed, or HandleContinue would take the
    // pack for unopened and store the press again. The exchange empties OnOpenPack first, so one
    // stored press is replayed once.
    mIsPackOpened = true;
    if (const std::function<void()> pending = std::exchange(OnOpenPack, {}))
        pending();
}

void PackRevealScreen::SetupRevealPlayer(UIPackRevealScreenCard& card, const model::PackResultEntry& entry)
{
    model::SquadManager* squad = Squad();
    if (!squad)
        return;
    // The new mark is settled before SetupPlayer is given the cricketer, so the card is set up
    // with the squad's status up to date.
    if (entry.isNewPlayer)
        squad->AddNewPlayerStatus(entry.uid);
    else
        squad->RemoveNewPlayerStatus(entry.uid);
    card.SetupPlayer(squad->GetCricketer(entry.uid), QuickSellCallback(), DetailsCallback());
    card.SetActive(true);
}

// Revealing

void PackRevealScreen::RevealPlayer(int index)
{
    const int cards = static_cast<int>(mPackResult.size());
    if (index >= cards)
        return DebugUtility::LogExceptionSilent(
            fmt::format("[PackRevealScreen] Revealing footballer index larger than pack result size. ({0}, {1}). "
                        "Need Investigation.",
                        index, cards));
    // The label counts the cards still to come: a pack of 5 shows 4 with its first card and 0 with
    // its last.
    --mCardRemaining;
    ShowCardsRemaining();
    // The big card borrows its cricketer from the small card that SetupRevealPlayer prepared, so
    // that setup has to come before any reveal.
    UIPackRevealScreenCard* source =
        mIsRevealSinglePlayer ? m_SingleRevealCard.get()
                              : (index < static_cast<int>(m_RevealEntries.size()) ? m_RevealEntries[index] : nullptr);
    if (!m_BigRevealCard || !source || !source->Player())
        return;
    m_BigRevealCard->SetupPlayer(source->Player(), QuickSellCallback(), DetailsCallback());
    // The first card after ResetEntryData gets RevealSuperPlayer and the later ones RevealPack, so
    // each queued pack begins with the former again.
    if (!m_HasShownBigReveal)
    {
        m_HasShownBigReveal = true;
        m_BigRevealCard->RevealSuperPlayer();
    }
    else
        m_BigRevealCard->RevealPack();
}

// Sets up both cards with the same cricketer: the big one is revealed now, and the single one is
// switched on by HandleContinue when the overview opens.
void PackRevealScreen::RevealSinglePlayer()
{
    if (!m_CricketerToReveal)
        return;
    if (m_BigRevealCard)
    {
        m_BigRevealCard->SetupPlayer(m_CricketerToReveal, QuickSellCallback(), DetailsCallback());
        m_BigRevealCard->RevealSuperPlayer();
    }
    if (m_SingleRevealCard)
        m_SingleRevealCard->SetupPlayer(m_CricketerToReveal, QuickSellCallback(), DetailsCallback());
}

void PackRevealScreen::OnContinueRevealSequence()
{
    // An exception in any step is logged and sends the player home, so that a failed reveal does
    // not hold them on this screen.
    try
    {
        HandleContinue();
    }
    catch (const std::exception& exception)
    {
        DebugUtility::LogExceptionSilent(exception);
        LeaveForHome();
    }
}

void PackRevealScreen::HandleContinue()
{
    switch (mCurrentState)
    {
    case State::Start:
    case State::PrePackOpen:
        // A press before the cards have arrived is remembered and OnPlayerDataEntries replays it.
        // Further presses find OnOpenPack filled and add nothing, so impatient tapping does not
        // skip cards.
        if (!mIsPackOpened)
        {
            if (!OnOpenPack)
                OnOpenPack = [this] { OnContinueRevealSequence(); };
            return;
        }
        // The bonus offer depends on the opened result, so the widgets cannot be set up any
        // earlier than this.
        SetupBonusWidgets();
        return SetState(State::Revealing);
    case State::Revealing:
        // A press during an animation just finishes it; the next press moves on.
        if (m_BigRevealCard && m_BigRevealCard->IsInAnimation())
            return m_BigRevealCard->SkipReveal();
        if (IsPackType(m_RevealType))
        {
            // SetState has already shown index 0. In a pack of 3 the next two presses show indices
            // 1 and 2, and the one after makes the index 3 and opens the overview.
            if (++mCurrentPlayerIndex < mTotalUnlockedPlayerCount)
                return RevealPlayer(mCurrentPlayerIndex);
            return SetState(State::RevealAll);
        }
        if (m_RevealType == RevealType::SinglePlayer)
        {
            SetState(State::RevealAll);
            if (m_SingleRevealCard)
                m_SingleRevealCard->SetActive(true);
        }
        return;
    case State::RevealAll:
        // The next pack waits until the sale has been answered. The old data is cleared before
        // ResetEntryData, because that call fills the same fields with the next pack.
        if (!mQueuedPacks.empty())
            return HandleSellPlayers(lifetime.Guard([this] {
                ClearPackData();
                ResetEntryData();
            }));
        return Exit();
    case State::Count:
        return;
    }
}

// The bonus card

bool PackRevealScreen::IsBonusOffered() const
{
    const auto& record = mOpenPackResult ? mOpenPackResult->packUserData : nullptr;
    // A result without a record still counts as offering a bonus; the offer is withdrawn only when
    // a record carries -1.
    return !record || record->generatedAdPlayerID != kNoBonusPlayer;
}

void PackRevealScreen::SetupBonusWidgets()
{
    // At most one of the two widgets is active: the single one for a lone card, the other for
    // larger packs, and neither for the tutorial pack or without an offer.
    const bool offered = IsBonusOffered() && !mIsRevealTutorialPlayers;
    const bool isSingle = mIsRevealSinglePlayer;
    if (m_BonusPlayerWidget)
    {
        m_BonusPlayerWidget->SetActive(offered && !isSingle);
        m_BonusPlayerWidget->Setup([this] { OnWatchAdClicked(); });
    }
    if (m_SingleBonusPlayerWidget)
    {
        m_SingleBonusPlayerWidget->SetActive(offered && isSingle);
        m_SingleBonusPlayerWidget->Setup([this] { OnWatchAdClicked(); });
    }
}

void PackRevealScreen::OnWatchAdClicked()
{
    if (m_IsAdRevealInProgress || !IsBonusOffered() || !game::Game::isActive())
        return;
    // The flag blocks a second claim while one is under way. Either answer clears it, and so does
    // ResetEntryData.
    m_IsAdRevealInProgress = true;
    game::Game::instance().packManager.ClaimPackAdReward(
        lifetime.Guard([this](const std::string& uid) { OnRevealBonusAdPlayer(uid); }),
        lifetime.Guard([this] { m_IsAdRevealInProgress = false; }));
}

void PackRevealScreen::ShowPlayersJoining()
{
    // A pack of 5 with the bonus reads 6. A lone card takes the singular text, but with the bonus
    // it makes 2 and takes the counted one.
    const int joining = mTotalUnlockedPlayerCount + (mHasBonusPlayerJoined ? 1 : 0);
    m_AddPlayersToSquadText.SetText(joining == 1 ? Localise(kOnePlayerJoinsSquad)
                                                 : Localise(kAddPlayersToSquad, {.intValue1 = joining}));
}

void PackRevealScreen::OnRevealBonusAdPlayer(const std::string& uid)
{
    m_IsAdRevealInProgress = false;
    services::Services::instance().analytics.firebase.SendBasicEvent(
        services::FirebaseAnalyticsEvents::PACK_AD_WATCHED);
    // The answer carries no new mark for the bonus card. The backend calls a card new when the squad held no other card
    // of that player, and the squad that it sends with the answer shows that.
    if (model::SquadManager* squad = Squad())
        if (const model::CricketerPtr bonus = squad->GetCricketer(uid))
        {
            // The bonus card is already in the squad and counts itself, so 1 means that no other
            // card has the same databaseId and variant.
            const auto copies = std::ranges::count_if(squad->cricketers(), [&](const model::CricketerPtr& card) {
                return card->databaseId == bonus->databaseId && card->variant == bonus->variant;
            });
            if (copies == 1)
                squad->AddNewPlayerStatus(uid);
            else
                squad->RemoveNewPlayerStatus(uid);
            mHasBonusPlayerJoined = true;
            // The text needs rewriting only if the overview is already open. Otherwise SetState
            // writes it on entering RevealAll, with the bonus flag set by then.
            if (mCurrentState == State::RevealAll && IsPackType(m_RevealType))
                ShowPlayersJoining();
        }
    for (UIPackRevealScreenCard* card : m_RevealEntries)
        if (card->node.activeSelf())
            card->UpdateRanking();
    if (mIsRevealTutorialPlayers)
        return;
    if (UIPackRevealScreenAdEntry* widget =
            mIsRevealSinglePlayer ? m_SingleBonusPlayerWidget.get() : m_BonusPlayerWidget.get())
        widget->Reveal(uid, QuickSellCallback(), DetailsCallback());
}

// Selling and leaving

void PackRevealScreen::OnQuickSellToggle(const std::string& uid)
{
    // A second toggle of the same card takes it off the list, so a uid stands in it at most once.
    if (const auto found = std::ranges::find(m_PlayersToQuicksell, uid); found != m_PlayersToQuicksell.end())
        m_PlayersToQuicksell.erase(found);
    else
        m_PlayersToQuicksell.push_back(uid);
}

void PackRevealScreen::OnShowPlayer(const model::CricketerPtr& cricketer)
{
    if (cricketer && Shell::exists())
        Shell::instance().ShowDialogRequest(game::PlayerInfo{cricketer, model::KitMode::NationalColours});
}

// Sells the marked cards and then runs onComplete, which may be empty. With nothing marked or no
// active game it runs onComplete at once and shows no loading dialog.
void PackRevealScreen::HandleSellPlayers(std::function<void()> onComplete)
{
    if (m_PlayersToQuicksell.empty() || !game::Game::isActive())
    {
        if (onComplete)
            onComplete();
        return;
    }
    UILoadingDialogBox::ShowDialog();
    // The list is emptied before the request goes out, so that another call in the meantime does
    // not send the same cards again.
    const std::vector<std::string> uids = std::exchange(m_PlayersToQuicksell, {});
    game::Game::instance().squadService.ReleasePlayers(uids, [onComplete = std::move(onComplete)] {
        UILoadingDialogBox::HideDialog();
        if (onComplete)
            onComplete();
    });
}

// Forgets the current pack but leaves the queue alone, which lets HandleContinue call it between
// two packs.
void PackRevealScreen::ClearPackData()
{
    mPack = nullptr;
    mPackResult.clear();
    mOpenPackResult.reset();
    mIsPackOpened = false;
}

void PackRevealScreen::Exit()
{
    // A single cricketer is shown once.
    if (m_RevealType == RevealType::SinglePlayer)
        m_CricketerToReveal.reset();
    if (!UIManager::exists())
        return;
    UIManager& manager = UIManager::instance();
    // While another change of screen is under way, the wish to leave is only noted, and the
    // per-frame callback in OnCreate tries again.
    mLeavePending = manager.isChangingScreen();
    if (mLeavePending)
        return;
    // The sale goes along as a callback on both ways out below, so cards marked in the last pack
    // are sold whichever screen comes next.
    const auto sell = lifetime.Guard([this](UIScreen&) { HandleSellPlayers({}); });
    // A bought bundle's kit or badge is unwrapped once its packs have been seen.
    if (game::Game::isActive())
        if (std::optional<game::ItemReveal> reveal = game::Game::instance().storeManager.TakeRevealAfterPacks())
            return manager.Open(*reveal, true, {}, sell);
    const game::Screen previous = manager.previousScreen();
    // Leaving returns to the previous screen. If there was none, or it was this screen itself, the
    // target is the home screen, since going back would enter the reveal again.
    const game::Screen target =
        previous == game::Screen::None || previous == ScreenType() ? game::Screen::HomeScreen : previous;
    manager.ChangeScreen(target, true, {}, sell);
}

// The way out after a failure. Unlike Exit, it passes no sale callback, so it does not sell marked
// cards.
void PackRevealScreen::LeaveForHome()
{
    if (UIManager::exists())
        UIManager::instance().ChangeScreen(game::Screen::HomeScreen);
}

UIPackRevealScreenCard::QuickSellCallback PackRevealScreen::QuickSellCallback()
{
    return lifetime.Guard([this](const std::string& uid) { OnQuickSellToggle(uid); });
}

UIPackRevealScreenCard::DetailsCallback PackRevealScreen::DetailsCallback()
{
    return lifetime.Guard([this](const model::CricketerPtr& cricketer) {
        // The drag flag is read when the card is tapped and not when the callback is made, so one
        // callback serves for the card's whole use.
        if (!m_IsBeingDragged)
            OnShowPlayer(cricketer);
    });
}

}
