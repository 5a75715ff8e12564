/*
 * Shows the daily login rewards, one entry per day with a free and an advert slot, and claims
 * them. Refresh rebuilds the days from the player's record and hands down callbacks that come back
 * as OnClaimButton or OnWatchAdButton with the day. Both request the reward from freeRewardManager
 * and finish in OnClaimed, which refreshes the entries or opens the pack reveal; m_ClaimInProgress
 * lets one claim run at a time. Hide then releases what waited behind the dialog: the notices and,
 * after ShowFromTrigger, the home screen's chain of dialogs.
 */
#include "ui/home/dialogs/UIDailyLoginRewardDialogBox.h"

#include "contract/functions/SharedResults.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/NotificationsManager.h"
#include "game/economy/FreeRewardManager.h"
#include "model/cards/PackDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/text/Icons.h"
#include "services/Services.h"
#include "ui/framework/BuiltScreens.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/dialogs/NotificationSliderDialogBox.h"

#include <algorithm>

namespace ui
{

namespace
{

using model::DailyLoginRewardType;

constexpr TextId kDay = MainText(19);
constexpr TextId kEmblem = MainText(3099);

game::Game& TheGame()
{
    return game::Game::instance();
}

bool Contains(const std::vector<int>& days, int day)
{
    return std::ranges::find(days, day) != days.end();
}

// The size in the type makes no difference here, as the amount comes with the reward. Packs,
// emblems and other types give nullopt and so no currency text.
std::optional<model::Currency> CurrencyOf(DailyLoginRewardType type)
{
    switch (type)
    {
    case DailyLoginRewardType::SmallCash:
    case DailyLoginRewardType::MediumCash:
    case DailyLoginRewardType::LargeCash:
        return model::Currency::Money;
    case DailyLoginRewardType::SmallToken:
    case DailyLoginRewardType::MediumToken:
    case DailyLoginRewardType::LargeToken:
        return model::Currency::Influence;
    case DailyLoginRewardType::SmallEnergy:
    case DailyLoginRewardType::LargeEnergy:
        return model::Currency::Energy;
    case DailyLoginRewardType::SmallTeaBreak:
    case DailyLoginRewardType::LargeTeaBreak:
        return model::Currency::TeaBreak;
    default:
        return std::nullopt;
    }
}

/// The notices that waited behind the dialog come once it has gone.
Routine ShowWaitingNotices(const UIDialogBox& dialog)
{
    // The slider refuses to show a notice while this dialog is among the open ones, so calling it
    // any earlier would achieve nothing.
    while (dialog.IsShown())
        co_await NextFrame();
    if (auto* slider = UIManager::instance().dialogBoxManager.GetDialogCached<NotificationSliderDialogBox>())
        slider->ShowNext();
}

Vector2 CentreOf(const scene::Node& element)
{
    const scene::Point centre = element.canvasRect().center();
    return {centre.x, centre.y};
}

}

// The rewards of a slot

void UIDailyLoginRewardData::OnCreate()
{
    collectButton.OnClick(lifetime, [this] {
        // The action is taken out before it runs, so a second click finds nothing until Setup
        // supplies a new one. It also stays alive if the claim leads back to Setup, which
        // overwrites mOnCollect.
        if (const Action action = std::exchange(mOnCollect, {}))
            action();
    });
}

std::string UIDailyLoginRewardData::RewardText(const model::DailyLoginRewardData& reward)
{
    if (reward.rewardType == DailyLoginRewardType::Pack)
    {
        const auto* pack = model::Databases::instance().packDatabase().GetPack(reward.itemID);
        // A pack missing from the database still gets a text, written as for a Basic one.
        return GameUtility::GetPackIconRewardString(pack ? pack->packType : model::PackType::Basic, reward.amount,
                                                    false);
    }
    if (reward.rewardType == DailyLoginRewardType::Emblem)
        return Localisation::Localise(kEmblem);
    if (const std::optional<model::Currency> currency = CurrencyOf(reward.rewardType))
        return GameUtility::GetAutoScaledCurrencyString(reward.amount, GameUtility::CurrencyMode::Full, *currency, true,
                                                        true);
    return {};
}

void UIDailyLoginRewardData::Setup(const std::vector<model::DailyLoginRewardData>& rewards, Action onCollect)
{
    mOnCollect = std::move(onCollect);
    // An empty action is how the caller says that the slot can't be collected now.
    collectButton.SetInteractable(mOnCollect != nullptr);
    const int count = std::min<int>(static_cast<int>(rewards.size()), kMaxRewards);
    for (int k = 0; k < rewardViews.size(); ++k)
    {
        rewardViews[k].SetActive(k < count);
        if (k >= count)
            continue;
        const model::DailyLoginRewardData& reward = rewards[k];
        rewardViews[k].Set("kind", static_cast<int>(reward.rewardType));
        if (reward.rewardType == DailyLoginRewardType::Pack)
            if (const auto* pack = model::Databases::instance().packDatabase().GetPack(reward.itemID))
                if (UIPack* view = packs[k])
                {
                    view->Setup(*pack, reward.amount);
                    // The pack view's own text is off, as RewardText writes the amount into
                    // itemRewardLabels below.
                    view->SetTextActive(false);
                }
        // For an emblem, amount is the key of its database entry, not a quantity.
        if (reward.rewardType == DailyLoginRewardType::Emblem && m_TeamEmblem)
            m_TeamEmblem->Setup(model::Databases::instance().teamEmblemDatabase().GetEntry(reward.amount));
    }
    for (int k = 0; k < itemRewardLabels.size(); ++k)
    {
        // A single reward writes every label; several write one each.
        const int index = count == 1 ? 0 : k;
        // With one reward and three labels, each label shows reward 0; with two rewards, the third
        // label keeps its old text. No rewards means count 0, and nothing is written. Types that
        // come after Emblem in the enum are left out as well.
        if (index < count &&
            static_cast<int>(rewards[index].rewardType) <= static_cast<int>(DailyLoginRewardType::Emblem))
            itemRewardLabels[k].SetText(RewardText(rewards[index]));
    }
}

// One slot

void UIDailyLoginRewardEntry::Setup(const std::vector<model::DailyLoginRewardData>& rewards, State state, int day,
                                    bool collectable, bool collected, DayAction onCollect)
{
    mState = state;
    mDayIndex = day;
    if (rewardData)
        rewardData->Setup(rewards, collectable ? UIDailyLoginRewardData::Action([onCollect, day] { onCollect(day); })
                                               : UIDailyLoginRewardData::Action());
    SetActive(true);
    // The day entry never passes both flags as true, so one of the three looks shows. The normal
    // one covers days not reached yet and adverts whose turn hasn't come.
    collectedState.SetActive(collected);
    readyToCollect.SetActive(collectable);
    normalContainers.SetActive(!collected && !collectable);
    node.Set("collect", collectable);
}

Vector2 UIDailyLoginRewardEntry::GetRewardTransform() const
{
    return CentreOf(node);
}

// One day

void UIDailyLoginRewardDayEntry::Setup(const model::DailyLoginRewardEntry& entry, int day,
                                       const model::FreeRewardUserData& record, DayAction onCollect,
                                       DayAction onWatchAd)
{
    // Days count from 0 and the counter is the last day reached: at 2, the days 0, 1 and 2 are
    // open and labelled 1 to 3.
    const int current = record.dailyLoginCounter;
    const bool reached = day <= current;
    if (freeRewardEntry)
    {
        const bool claimed = Contains(record.claimedDailyLogin, day);
        freeRewardEntry->Setup(entry.freeRewards, UIDailyLoginRewardEntry::State::Free, day, reached && !claimed,
                               reached && claimed, onCollect);
    }
    if (watchAdRewardEntry)
    {
        const bool claimed = Contains(record.claimedDailyLoginAd, day);
        // Advert rewards are taken strictly in day order.
        const bool next = day == static_cast<int>(record.claimedDailyLoginAd.size());
        // The number of adverts claimed doubles as the index of the next one: with days 0 and 1
        // claimed, day 2 is next. This relies on a list without gaps or duplicates.
        watchAdRewardEntry->Setup(entry.adRewards, UIDailyLoginRewardEntry::State::WatchAd, day,
                                  reached && !claimed && next, reached && claimed, onWatchAd);
        // Must follow the slot's Setup, which activates the slot even when it has no rewards.
        watchAdRewardEntry->SetActive(!entry.adRewards.empty());
    }
    SetActive(true);
    offContainer.SetActive(day != current);
    onContainer.SetActive(day == current);
    currentDayContainer.SetActive(day == current);
    dayLabels.SetText(Localisation::Localise(kDay, {.intValue1 = day + 1}));
}

Vector2 UIDailyLoginRewardDayEntry::GetRewardTransform(bool isAdvert) const
{
    const UIDailyLoginRewardEntry* slot = isAdvert ? watchAdRewardEntry.get() : freeRewardEntry.get();
    return slot ? slot->GetRewardTransform() : CentreOf(node);
}

// The dialog

std::optional<int> UIDailyLoginRewardDialogBox::FirstUnclaimedDay(const model::FreeRewardUserData& record)
{
    // With the counter at 3 and days 0, 1 and 3 claimed, this gives 2. A counter of -1 skips the
    // loop and gives nullopt.
    for (int day = 0; day <= record.dailyLoginCounter; ++day)
        if (!Contains(record.claimedDailyLogin, day))
            return day;
    return std::nullopt;
}

void UIDailyLoginRewardDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    claimButton.OnClick(lifetime, [this] { OnClaimButton(); });
}

// Without a record this returns one whose counter is -1, so that not even day 0 counts as reached
// and callers need no null check.
const model::FreeRewardUserData& UIDailyLoginRewardDialogBox::Record() const
{
    static const model::FreeRewardUserData kNone{.dailyLoginCounter = -1};
    const auto& record = TheGame().freeRewardManager.freeRewardUserData();
    return record ? *record : kNone;
}

void UIDailyLoginRewardDialogBox::ShowFromTrigger()
{
    m_FromTrigger = true;
    Show();
}

void UIDailyLoginRewardDialogBox::Show()
{
    m_ClaimInProgress = false;
    for (const scene::Node& shown : noVipActiveContainer)
        shown.SetActive(true);
    // The design data is kept once it has been read. While it is missing, Refresh hides the day
    // entries, and the next Show tries again.
    if (mRewardData.empty())
        if (const auto design = model::FreeRewardDesignData::instance())
            mRewardData = design->dailyLoginRewards;
    Refresh();
    UIDialogBox::Show();
}

void UIDailyLoginRewardDialogBox::Refresh()
{
    const model::FreeRewardUserData& record = Record();
    for (int i = 0; i < dayEntries.size(); ++i)
    {
        UIDailyLoginRewardDayEntry* day = dayEntries[i];
        if (i >= static_cast<int>(mRewardData.size()))
        {
            day->SetActive(false);
            continue;
        }
        day->Setup(
            mRewardData[i], i, record, [this](int d) { OnClaimButton(d); }, [this](int d) { OnWatchAdButton(d); });
    }
    // Ends the claim that led here through OnClaimed. After a pack reveal, which skips Refresh,
    // the flag stays set until the next Show.
    m_ClaimInProgress = false;
    // While a free reward is open, the claim button takes the place of the close buttons.
    // Unclaimed advert rewards don't hold the dialog open.
    mWaits = FirstUnclaimedDay(record).has_value();
    claimButton.SetActive(mWaits);
    closeButtons.SetActive(!mWaits);
}

void UIDailyLoginRewardDialogBox::OnClaimButton()
{
    // Takes one day per press, earliest first, so several missed days need several presses.
    if (const std::optional<int> day = FirstUnclaimedDay(Record()))
        OnClaimButton(*day);
}

void UIDailyLoginRewardDialogBox::OnClaimButton(int day)
{
    const model::FreeRewardUserData& record = Record();
    // The claim button and the day's own slot both lead here, so the day is checked against the
    // current record whichever was pressed.
    if (m_ClaimInProgress || day > record.dailyLoginCounter || Contains(record.claimedDailyLogin, day))
        return;
    m_ClaimInProgress = true;
    const UIDailyLoginRewardDayEntry* entry = dayEntries[day];
    // The centre of the day's free slot goes along as a position, or nullopt if there is no entry.
    TheGame().freeRewardManager.RequestDailyLoginReward(
        day, false, lifetime.Guard([this, day](const game::PackManager::OpenedPack& pack) { OnClaimed(day, pack); }),
        entry ? std::optional(entry->GetRewardTransform(false)) : std::nullopt);
}

void UIDailyLoginRewardDialogBox::OnWatchAdButton(int day)
{
    services::Services::instance().ads.RequestAdvert(
        services::AdPlacementType::DailyLogin, lifetime.Guard([this, day](bool wasWatched) {
            // The record is read after the advert, since it may have changed while that played.
            // The claim flag is also set only from here on, so a free reward can be claimed while
            // the advert is pending.
            const model::FreeRewardUserData& record = Record();
            if (!wasWatched || m_ClaimInProgress || day > record.dailyLoginCounter ||
                Contains(record.claimedDailyLoginAd, day))
                return;
            m_ClaimInProgress = true;
            const UIDailyLoginRewardDayEntry* entry = dayEntries[day];
            TheGame().freeRewardManager.RequestDailyLoginReward(
                day, true,
                lifetime.Guard([this, day](const game::PackManager::OpenedPack& pack) { OnClaimed(day, pack); }),
                entry ? std::optional(entry->GetRewardTransform(true)) : std::nullopt);
        }));
}

// A null pack means there are no cards to reveal, so the entries are just brought up to date.
void UIDailyLoginRewardDialogBox::OnClaimed(int, const std::shared_ptr<const contract::OpenPackResult>& pack)
{
    // The cards of a pack are in the squad already; without the reveal screen they are not shown one by one.
    if (!pack || !IsScreenBuilt(game::Screen::PackRevealScreen))
        return Refresh();
    const auto design = model::FreeRewardDesignData::instance();
    const std::string packID = design ? design->dailyRewardPackID : std::string();
    // Comes before Hide, which asks isChangingScreen to tell whether home is being left.
    TheGame().screens.Open(game::PackReveal{.packID = packID, .opened = pack});
    Hide();
}

void UIDailyLoginRewardDialogBox::Hide()
{
    TheGame().notificationsManager.RefreshNotifications();
    UIDialogBox::Hide();
    UIManager::instance().StartRoutine(ShowWaitingNotices(*this));
    // The flag is cleared as it is read, so a later opening through plain Show doesn't resume the
    // chain.
    const bool resumeChain = std::exchange(m_FromTrigger, false);
    // A reward that leads to its pack's reveal leaves home: the chain goes on when home is entered again.
    if (!resumeChain || UIManager::instance().isChangingScreen())
        return;
    // On a screen other than home the cast gives null, and the chain is left alone.
    if (auto* home = dynamic_cast<HomeScreen*>(UIManager::instance().currentScreen()))
        home->TryTriggerNextDialogBox();
}

}
