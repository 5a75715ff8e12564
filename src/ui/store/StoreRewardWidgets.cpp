/*
 * Runs the store's free rewards and unopened packs. The two advert widgets share one path: a
 * button requests an advert, a watched advert leads to a claim through the free reward manager,
 * and the claim's callback redraws the widget from the manager's state. Their countdowns lead back
 * to the same redraw when they reach zero. Pack rows open packs through the pack manager and hand
 * the result to the reveal screen; a row that runs out tells the inventory, which rebuilds itself
 * and reports to the store screen whether packs remain. The tutorial pack has its own request and
 * record but ends in the same reveal.
 */
#include "ui/store/StoreRewardWidgets.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "client/data/TimeManager.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/AchievementManager.h"
#include "game/career/NotificationsManager.h"
#include "game/economy/FreeRewardManager.h"
#include "game/economy/PackManager.h"
#include "model/databases/Databases.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/PackUserData.h"
#include "model/save/SaveData.h"
#include "model/save/TutorialPlayerData.h"
#include "services/Services.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/store/PackRevealScreen.h"
#include "ui/store/StoreScreen.h"

namespace ui
{

namespace
{

constexpr TextId kWatchForTier = MainText(3186);
constexpr TextId kWatchForPlayer = MainText(3205);
constexpr TextId kPacksRemaining = MainText(3111);

// Makes no check that a game is active, so callers have to know that one is.
game::Game& TheGame()
{
    return game::Game::instance();
}

game::FreeRewardManager& FreeRewards()
{
    return TheGame().freeRewardManager;
}

std::string ShortDuration(TimeSpan remaining)
{
    return GameUtility::GetSimpleTimeSpanString(remaining, true);
}

void RefreshNotifications()
{
    TheGame().notificationsManager.RefreshNotifications();
}

/// The store's free rewards are paid for with a rewarded advert; the advert manager lets go of the loading dialog.
void RequestRewardedAdvert(std::function<void(bool wasWatched)> onAnswer)
{
    UILoadingDialogBox::ShowDialog();
    services::Services::instance().ads.RequestAdvert(services::AdPlacementType::DailyVideoRewards, std::move(onAnswer));
}

}

// A tier of the advert track

void UIStoreAdRewardTierWidget::Setup(State state, const model::DailyStoreAdRewardData& reward)
{
    m_CurrentState = state;
    m_Reward = reward;
    // The scene's objects must be in the order of the State enum: 0 for None, 1 for Current, 2 for
    // Claimed. Reordering the enum would light the wrong object.
    for (int index = 0; index < m_StateObjects.size(); ++index)
        m_StateObjects[index].SetActive(index == static_cast<int>(state));
    // The reward is looked up for the current UTC time. When there is none, the widget keeps what
    // it showed before.
    if (const auto shown = reward.GetReward(client::TimeManager::UTCNow()); shown && m_Reward_Widget)
        m_Reward_Widget->Setup(*shown);
}

// The advert track

void UIStoreAdRewardsWidget::Setup()
{
    const auto design = model::FreeRewardDesignData::instance();
    // Without design data the track is empty, and RefreshData then hides every tier.
    m_RewardData = design ? design->dailyStoreAdRewards : std::vector<model::DailyStoreAdRewardData>{};
    RefreshData();
}

void UIStoreAdRewardsWidget::RefreshData()
{
    if (!game::Game::isActive())
        return;
    const int watched = FreeRewards().GetDailyAdsWatched();
    const bool canWatch = FreeRewards().CanClaimDailyAdWatch();
    // Runs on each refresh while no watch can be claimed, not just on the first, so the unlock may
    // be requested again for an achievement already held.
    if (!canWatch)
        TheGame().achievementManager.UnlockAchievement(model::Achievement::ItsFree);
    m_AvailableState.SetActive(canWatch);
    m_LockedState.SetActive(!canWatch);

    // A track with fewer rewards than tiers shows only the tiers that have one.
    const int rewards = static_cast<int>(m_RewardData.size());
    for (int tier = 0; tier < m_Tiers.size(); ++tier)
    {
        m_Tiers[tier]->SetActive(tier < rewards);
        if (tier >= rewards)
            continue;
        // The count of adverts watched is also the index of the tier that the next one earns. With
        // 2 watched, tiers 0 and 1 are Claimed, tier 2 is Current and the later ones are None.
        const State state = tier < watched ? State::Claimed : tier == watched ? State::Current : State::None;
        m_Tiers[tier]->Setup(state, m_RewardData[tier]);
    }

    if (m_AdButton)
    {
        // The button gets a handler only while an advert can be claimed. Otherwise it keeps its
        // old text and handler, and SetInteractable(false) below is what blocks it.
        if (canWatch)
            m_AdButton->Setup(kWatchForTier.ToString(), 0, 0, {}, lifetime.Guard([this] {
                RequestRewardedAdvert(lifetime.Guard([this](bool wasWatched) { OnAdvertWatched(wasWatched); }));
            }));
        m_AdButton->SetInteractable(canWatch);
    }

    // The time left is shown only once the first advert has been watched; until then the track has
    // nothing to reset.
    m_TimerContainer.SetActive(watched > 0);
    if (watched > 0)
        if (const auto& record = FreeRewards().freeRewardUserData())
            RefreshTimer(FromUnixMilliseconds(record->dailyStoreAdRefreshTimeUTC));
}

void UIStoreAdRewardsWidget::OnAdvertWatched(bool wasWatched)
{
    if (!wasWatched || !game::Game::isActive())
        return;
    // The tiers don't move when the advert ends but when the claim calls back, since RefreshData
    // reads the watched count from the manager again.
    FreeRewards().ClaimDailyAdReward(lifetime.Guard([this] {
        RefreshData();
        RefreshNotifications();
    }));
}

void UIStoreAdRewardsWidget::RefreshTimer(DateTime resetTime)
{
    // Ends the countdown of the previous refresh, or two of them would write to the same label.
    mCountdown.Stop();
    const auto onZero = lifetime.Guard([this] {
        // The handle is emptied before the manager is asked to refresh, because the RefreshData
        // that follows can store a new countdown in it.
        mCountdown = {};
        if (game::Game::isActive())
            FreeRewards().RefreshDailyRewardAd(lifetime.Guard([this] { RefreshData(); }));
    });
    mCountdown =
        GameUtility::AutoUpdateTimer(resetTime - client::TimeManager::UTCNow(), onZero, ShortDuration, m_TimerText);
}

// The free player

void UStoreAdPlayerRewardWidget::RefreshData()
{
    if (!game::Game::isActive())
        return;
    const bool isAvailable = FreeRewards().CanClaimDailyAdPlayerReward();
    m_AvailableState.SetActive(isAvailable);
    m_ClaimedState.SetActive(!isAvailable);
    // The pack on show is named by the design data. If the design or the pack isn't found, the
    // widget is left as it was and the rest of the refresh goes on.
    if (const auto design = model::FreeRewardDesignData::instance(); design && m_Pack)
        if (const auto* pack =
                model::Databases::instance().packDatabase().GetPack(design->dailyStoreAdRewardPlayerPackID))
            m_Pack->Setup(*pack);
    if (m_AdButton)
    {
        if (isAvailable)
            m_AdButton->Setup(kWatchForPlayer.ToString(), 0, 0, {}, lifetime.Guard([this] {
                RequestRewardedAdvert(lifetime.Guard([this](bool wasWatched) { OnAdvertWatched(wasWatched); }));
            }));
        m_AdButton->SetInteractable(isAvailable);
    }
    TrySetCooldownTimer();
}

void UStoreAdPlayerRewardWidget::OnAdvertWatched(bool wasWatched)
{
    if (!wasWatched || !game::Game::isActive())
        return;
    // As on the advert track, the widget changes only when the claim calls back; an advert that
    // wasn't watched to the end leaves everything as it is.
    FreeRewards().ClaimDailyAdPlayerReward(lifetime.Guard([this] {
        RefreshData();
        RefreshNotifications();
    }));
}

// Needs an active game, which RefreshData has checked before it calls this. A countdown runs only
// while the claim is blocked and time is left.
void UStoreAdPlayerRewardWidget::TrySetCooldownTimer()
{
    mCountdown.Stop();
    if (FreeRewards().CanClaimDailyAdPlayerReward())
        return;
    const TimeSpan remaining = FreeRewards().GetAdPlayerRewardCooldownDuration();
    // A countdown with no time left could end at once and call RefreshData, which would come
    // straight back here.
    if (remaining <= TimeSpan::zero())
        return;
    // At zero the whole widget is refreshed, so the button comes back as soon as the manager
    // allows the claim.
    mCountdown =
        GameUtility::AutoUpdateTimer(remaining, lifetime.Guard([this] { RefreshData(); }), ShortDuration, m_TimerText);
}

// A kind of unopened pack

void UIPlayerClaimablePackEntry::OnEnable()
{
    // Ends the previous click binding before adding a new one, so a row that is switched off and
    // on doesn't gather handlers.
    mClaimBinding.Renew();
    m_ClaimButton.OnClick(mClaimBinding, [this] { OnClaimButtonClicked(); });
}

void UIPlayerClaimablePackEntry::Setup(const model::PackDatabaseEntry& pack, int quantity,
                                       std::function<void()> onAllClaimed)
{
    // Keeps the address and not a copy, so the database entry must outlive its use by this row.
    m_PackData = &pack;
    m_Quantity = quantity;
    m_OnAllClaimed = std::move(onAllClaimed);
    // List rows are reused, so a row must not inherit the lock of the pack it showed before.
    mIsOpening = false;
    if (m_PackWidget)
        m_PackWidget->Setup(pack);
    UpdateText();
    SetActive(true);
}

void UIPlayerClaimablePackEntry::UpdateText()
{
    m_PacksRemainingText.SetText(Localisation::Localise(kPacksRemaining, {.intValue1 = m_Quantity}));
    m_PacksRemaininMultiplierText.SetText(GameUtility::LabelText::IntValueMultiplier(m_Quantity));
}

// A second tap while a pack is being opened would open a second one behind the reveal.
void UIPlayerClaimablePackEntry::OnClaimButtonClicked()
{
    if (!m_PackData || mIsOpening || m_Quantity <= 0 || !game::Game::isActive())
        return;
    mIsOpening = true;
    TheGame().packManager.OpenPacks(
        m_PackData->id, lifetime.Guard([this](const game::PackManager::OpenedPack& pack) { OnPackOpened(pack); }));
}

void UIPlayerClaimablePackEntry::OnPackOpened(const std::shared_ptr<const contract::OpenPackResult>& result)
{
    // Released before the result is checked, so that a failed opening can be tried again with the
    // quantity unchanged.
    mIsOpening = false;
    if (!result || !m_PackData)
        return;
    // The ID is copied and the result shared, so the reveal doesn't depend on this row, which may
    // be set up for another kind by then.
    if (UIManager::exists())
        UIManager::instance().ChangeScreen<PackRevealScreen>(
            true, [id = m_PackData->id, result](PackRevealScreen& reveal) { reveal.AddPackReveal(id, result, 1); });
    // Counts down locally and doesn't ask the manager again. From 3 the row goes to 2 and updates
    // its text; from 1 it reaches 0, hides and reports that its kind is used up.
    if (--m_Quantity > 0)
        return UpdateText();
    SetActive(false);
    if (m_OnAllClaimed)
        m_OnAllClaimed();
}

// The inventory

std::vector<std::pair<std::string, int>> UIPlayerPackInventoryWidget::GroupPacks(
    const std::vector<model::UserPackEntry>& packs)
{
    // A vector searched in line, not a map, keeps the order of first appearance: packs A, B, A
    // give (A, 2), (B, 1).
    std::vector<std::pair<std::string, int>> groups;
    for (const model::UserPackEntry& pack : packs)
    {
        const auto group = std::ranges::find(groups, pack.packID, &std::pair<std::string, int>::first);
        if (group == groups.end())
            groups.emplace_back(pack.packID, 1);
        else
            ++group->second;
    }
    return groups;
}

void UIPlayerPackInventoryWidget::Setup(StoreScreen& screen)
{
    // The screen isn't owned and must outlive its use here, because rows can lead back to
    // SetupScreen long after this call.
    m_Screen = &screen;
    SetupScreen();
}

void UIPlayerPackInventoryWidget::SetupScreen()
{
    const bool hasPacks = SetupData();
    if (m_Screen)
        m_Screen->ToggleInventoryPackWidget(hasPacks);
}

bool UIPlayerPackInventoryWidget::SetupData()
{
    // Both steps are needed before filling: the first hides the old rows, the second starts
    // handing them out again from the beginning, so kinds that are gone leave no row behind.
    m_PackList.HideAllEntries();
    m_PackList.ResetFromNextIndex();
    if (!game::Game::isActive() || !TheGame().packManager.userData())
        return false;
    const auto groups = GroupPacks(TheGame().packManager.GetAvailablePacks());
    if (groups.empty())
    {
        SetActive(false);
        return false;
    }
    SetActive(true);
    const model::PackDatabase& packs = model::Databases::instance().packDatabase();
    for (const auto& [id, count] : groups)
    {
        const model::PackDatabaseEntry* pack = packs.GetPack(id);
        // A pack ID that the database doesn't know gets no row, but the remaining kinds are still
        // listed.
        if (!pack)
            continue;
        UIPlayerClaimablePackEntry* row = m_PackList.GetOrCreateNextItem();
        if (!row)
            break;
        // When a row runs out, the whole inventory is rebuilt. If it was the last kind, the widget
        // hides and the store screen is told that no packs are left.
        row->Setup(*pack, count, lifetime.Guard([this] { SetupScreen(); }));
    }
    // The answer rests on the player's packs and not on the rows made, so kinds skipped above
    // still count.
    return true;
}

// The tutorial pack

void UIPlayerPackTutorialEntry::Setup()
{
    mOpeningPack = false;
    const auto record = client::Client::instance().userDataManager.GetData<model::TutorialPackUserData>();
    // A missing record counts as not yet claimed, so a new player sees the row.
    const bool isClaimed = record && record->claimedPack;
    SetActive(!isClaimed);
    node.SetSiblingIndex(0);
    if (isClaimed)
        return;
    // Setup can run more than once, and renewing the binding keeps the earlier click handlers from
    // piling up.
    mClaimBinding.Renew();
    claimButton.OnClick(mClaimBinding, [this] { OnClaimButton(); });
    if (packData)
        if (const auto* pack = model::Databases::instance().packDatabase().GetPack(model::PackType::Tutorial))
            packData->Setup(*pack);
}

// The row stays marked as claiming until it is set up again, so a second tap never sends a second request.
void UIPlayerPackTutorialEntry::OnClaimButton()
{
    if (mOpeningPack)
        return;
    mOpeningPack = true;
    client::Execute<contract::AzureFunction::GenerateTutorialPack>(
        {}, lifetime, [this](const std::shared_ptr<contract::OpenPackResult>& result) { OnTutorialPackResult(result); },
        {.hold = client::HoldLoadingDialog()});
}

void UIPlayerPackTutorialEntry::OnTutorialPackResult(const std::shared_ptr<contract::OpenPackResult>& result)
{
    if (!result || !game::Game::isActive())
    {
        // Lets the player tap again. The claim hasn't been recorded at this point, so the next
        // Setup would still show the row.
        mOpeningPack = false;
        return;
    }
    // The claim is recorded before the result is parsed, so a Setup that runs before the reveal
    // already hides the row.
    auto claimed = std::make_shared<model::TutorialPackUserData>();
    claimed->claimedPack = true;
    client::Client::instance().userDataManager.SetData(std::move(claimed));
    // The callback below holds this pointer, which keeps the result alive after this method
    // returns and until the reveal has taken it.
    std::shared_ptr<const contract::OpenPackResult> opened = result;
    TheGame().packManager.ParseOpenPackResult(
        *result, lifetime.Guard([this, opened](const game::PackManager::OpenedPack&) {
            if (UIManager::exists())
                UIManager::instance().ChangeScreen<PackRevealScreen>(true, [opened](PackRevealScreen& reveal) {
                    // The reveal is filed under a fixed key of its own, where rows of the
                    // inventory pass the pack's database ID.
                    reveal.AddPackReveal(std::string(PackRevealScreen::TUTORIAL_PACK_KEY), opened, 1);
                });
            // The row isn't hidden here; the next Setup does that from the record set above.
            mOpeningPack = false;
        }));
}

}
