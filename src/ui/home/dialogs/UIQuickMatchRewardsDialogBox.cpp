/*
 * Shows the weekly quick-match ladder for the player's current tier and lets a waiting reward be
 * claimed. Show rebuilds everything from the mission record: it finds the tier's ladder in the
 * design data, works out whether a reward waits, fills the rows, then starts the countdown and
 * picks the state's containers. When the countdown ends, the mission manager refreshes the record
 * and Show runs again, so the dialog follows the week's change while open. A claim closes the
 * dialog and leads to the pack reveal screen, while the other button hands over to the
 * rewards-per-tier table.
 */
#include "ui/home/dialogs/UIQuickMatchRewardsDialogBox.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "game/career/MissionManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/cards/PackDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/save/MissionUserData.h"
#include "ui/controls/Timers.h"
#include "ui/framework/BuiltScreens.h"
#include "ui/framework/UIManager.h"
#include "ui/home/dialogs/UIRewardsPerTierDialogBox.h"

#include <algorithm>

namespace ui
{

namespace
{

constexpr TextId kRank = MainText(1326);

game::Game& TheGame()
{
    return game::Game::instance();
}

// An index outside the groups matches none of them, so all of them are hidden.
void ShowOnly(const scene::Many<scene::Node>& groups, int index)
{
    for (int i = 0; i < groups.size(); ++i)
        groups[i].SetActive(i == index);
}

}

// The dialog

std::vector<std::string> UIQuickMatchRewardsDialogBox::PackList(const model::WeeklyQuickMatchRewardEntry& step)
{
    // Items with amounts 2, 0 and 1 give the first pack twice, the second not at all and the third
    // once. A negative amount is raised to 0, because insert takes an unsigned count and would
    // read it as a huge one.
    std::vector<std::string> packs;
    for (const model::RewardItemData& item : step.rewards)
        packs.insert(packs.end(), std::max(0, item.amount), item.itemID);
    return packs;
}

void UIQuickMatchRewardsDialogBox::OnStart()
{
    claimButton.OnClick(lifetime, [this] { OnClaimReward(); });
    showRewardButton.OnClick(lifetime, [this] { OnShowRewardButton(); });
    UIDialogBox::OnStart();
}

void UIQuickMatchRewardsDialogBox::Show()
{
    // Rows of an earlier Show are hidden here because the list is filled below only when a ladder
    // is found.
    rewardList.HideAllEntries();
    game::MissionManager& missions = TheGame().missionManager;
    const model::MissionUserData& record = missions.data();
    const int progressIndex = missions.GetCurrentProgress().index;
    const int waiting = record.weeklyQuickMatchReward;

    const auto design = model::DesignData::instance();
    const std::optional<int> tier = TheGame().careerXPManager.GetCurrentTier();
    // Stays null without design data, without a current tier or when no ladder bears the tier's
    // number. The steps then count as 0, which also rules out a waiting reward.
    const model::WeeklyQuickMatchRewardTier* ladder = nullptr;
    if (design && tier)
        for (const model::WeeklyQuickMatchRewardTier& candidate : design->weeklyQuickMatchRewards)
            if (candidate.tiers == *tier)
            {
                ladder = &candidate;
                break;
            }

    const int steps = ladder ? static_cast<int>(ladder->rewards.size()) : 0;
    // While the week goes on the record names the last step reached, whose reward is paid only when the week ends: a
    // reward waits once the week has been settled, as home's card and the quick match's tell it.
    const bool waits = record.weeklyQuickMatchRewardState == model::WeeklyQuickMatchRewardState::Collect &&
                       waiting >= 0 && waiting < steps;
    // The level of the step that those cards show: the one whose reward waits, else the one being played for; once
    // every step is reached, the last.
    const int level = std::min(waits ? waiting : progressIndex, std::max(0, steps - 1)) + 1;
    // Steps are counted from 0 and levels from 1. On a ladder of 5 steps, a waiting step 2 shows
    // level 3, and a progress index of 5, past the end, is held to 4 and shows level 5.
    latestRank.SetText(Localisation::Localise(kRank, {.intValue1 = level}));
    if (ladder)
        rewardList.Show(steps, [&](UIQuickMatchRewardEntry& entry, int i) { entry.Setup(i, &ladder->rewards[i]); });
    // The step whose reward waits stands beside its claim button, so the ladder goes on from the one after it.
    for (int i = 0; i < steps; ++i)
        if (UIQuickMatchRewardEntry* entry = rewardList.FindItem(i))
            entry->SetActive(!waits || i > waiting);

    // A waiting reward implies a ladder, since its index must be below the step count, so the
    // pointer needs no check of its own.
    if (waits && claimReward)
        claimReward->Setup(waiting, &ladder->rewards[waiting]);
    showIfHasRewardContainer.SetActive(waits);
    hideIfHasRewardContainer.SetActive(!waits);

    // The record's stored moment is taken as the one the countdown runs to.
    RefreshTimer(FromTicks(record.lastClaimWeeklyQuickMatchRewardUTC));
    SetState(static_cast<int>(record.weeklyQuickMatchRewardState));
    UIDialogBox::Show();
}

void UIQuickMatchRewardsDialogBox::RefreshTimer(DateTime reset)
{
    // Show may run many times on one dialog, so the earlier countdown is stopped before its handle
    // is overwritten.
    mTimer.Stop();
    mTimer = GameUtility::AutoUpdateTimer(
        reset - TheGame().now(), lifetime.Guard([this] {
            // The finished countdown's handle is dropped first, then Show starts a new one once
            // the refreshed record has arrived.
            mTimer = {};
            TheGame().missionManager.RefreshWeeklyQuickMatchRewardState(lifetime.Guard([this] { Show(); }));
        }),
        [](TimeSpan remaining) { return GameUtility::GetSimpleTimeSpanString(remaining, true); }, remainingTime);
}

// The state number is used directly as an index into stateContainers, so their order must follow
// the enumerators of WeeklyQuickMatchRewardState. The claim containers go by the record itself and
// not by the argument.
void UIQuickMatchRewardsDialogBox::SetState(int state)
{
    mState = state;
    ShowOnly(stateContainers, state);
    const bool collect =
        TheGame().missionManager.data().weeklyQuickMatchRewardState == model::WeeklyQuickMatchRewardState::Collect;
    for (const scene::Node& shown : canClaimContainers)
        shown.SetActive(collect);
}

void UIQuickMatchRewardsDialogBox::OnClaimReward()
{
    const game::MissionManager::RewardStep reward = TheGame().missionManager.GetCurrentReward();
    if (!reward.entry)
        return;
    // The packs are copied out before the request and captured by value, so the answer's callback
    // does not depend on what the current reward is by then.
    const std::vector<std::string> packs = PackList(*reward.entry);
    TheGame().missionManager.ClaimWeeklyQuickMatchReward(lifetime.Guard([this, packs] {
        Hide();
        if (!IsScreenBuilt(game::Screen::PackRevealScreen))
            return;
        game::Screens& screens = TheGame().screens;
        // The reveals are sent from beforeChange, one for each pack in list order, so a pack that
        // is listed twice is sent twice.
        screens.ChangeScreen(game::Screen::PackRevealScreen,
                             {.addToBackStack = true, .beforeChange = [&screens, packs] {
                                  for (const std::string& pack : packs)
                                      screens.Send(game::PackReveal{.packID = pack});
                              }});
    }));
}

void UIQuickMatchRewardsDialogBox::OnShowRewardButton()
{
    Hide();
    auto& table = UIManager::instance().dialogBoxManager.GetDialog<UIRewardsPerTierDialogBox>();
    // The mode is set before Show, which reads it to choose the toggle and the table.
    table.mMode = UIRewardsPerTierDialogBox::Mode::WeeklyQuickmatchReward;
    table.Show();
}

}
