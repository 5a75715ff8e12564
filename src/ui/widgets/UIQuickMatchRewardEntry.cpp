/*
 * Fills one row of the weekly quick-match ladder from the design step passed in, the user's weekly
 * wins and the mission manager's progress. `Setup` writes the ranks, packs and win bar, then picks
 * the state whose container shows. Whether a reward waits is refreshed on each call, even one
 * without a step. The claim button only raises `OnClaim`; nothing is granted here.
 */
#include "ui/widgets/UIQuickMatchRewardEntry.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/MissionManager.h"
#include "model/cards/PackDatabase.h"
#include "model/databases/Databases.h"
#include "model/save/MissionUserData.h"
#include "model/save/PlayerUserData.h"

namespace ui
{

namespace
{

constexpr TextId kRank = MainText(1326);

game::Game& TheGame()
{
    return game::Game::instance();
}

int WeeklyQuickMatchWins()
{
    const auto& player = TheGame().save().playerUserData;
    return player ? player->GetStat(model::StatType::WeeklyStats, model::PlayerStatsEnum::QuickMatchWins) : 0;
}

int WaitingReward()
{
    return TheGame().missionManager.data().weeklyQuickMatchReward;
}

void ShowOnly(const scene::Many<scene::Node>& groups, int index)
{
    for (int i = 0; i < groups.size(); ++i)
        groups[i].SetActive(i == index);
}

}

void UIQuickMatchRewardEntry::OnCreate()
{
    packGrid.HidePrefab();
    // Reads `mIndex` at the click, not now, so an entry that is filled again reports the step it
    // was last set up with.
    claimButton.OnClick(lifetime, [this] { OnClaim(mIndex); });
    onlyShowTextOnLastPack = node.Has("onlyShowTextOnLastPack") && node.GetBool("onlyShowTextOnLastPack");
}

void UIQuickMatchRewardEntry::Setup(int index, const model::WeeklyQuickMatchRewardEntry* step)
{
    mIndex = index;
    if (index >= 0 && step)
    {
        mEntry = step;
        const int progressIndex = TheGame().missionManager.GetCurrentProgress().index;
        rank.SetText(Localisation::Localise(kRank, {.intValue1 = index + 1}));
        previousRank.SetText(Localisation::Localise(kRank, {.intValue1 = index}));
        for (const scene::Label& label : target)
            label.SetText(GameUtility::LabelText::IntValue(step->wins));

        const model::PackDatabase& packs = model::Databases::instance().packDatabase();
        const int count = static_cast<int>(step->rewards.size());
        packGrid.Show(count, [&](UIPack& view, int p) {
            if (const auto* pack = packs.GetPack(step->rewards[p].itemID))
                view.Setup(*pack, step->rewards[p].amount);
            view.SetTextActive(!onlyShowTextOnLastPack || p == count - 1);
        });

        // A step that has been passed reads as reached, not as "4 / 3".
        const int wins = std::min(WeeklyQuickMatchWins(), step->wins);
        for (const scene::Label& label : current)
            label.SetText(std::to_string(wins));
        // With 3 of 4 wins the bar stands at 0.75; the casts keep integer division from making
        // that 0. A step that needs no wins shows a full bar, which also avoids dividing by zero.
        for (const scene::Slider& bar : progressFill)
            bar.SetNormalizedValue(step->wins > 0 ? static_cast<float>(wins) / static_cast<float>(step->wins) : 1);
        // The week's packs come once it has ended, and for the last step reached alone: a step passed while the week
        // goes on shows its full bar, and no tick as though it had paid.
        const bool settled =
            TheGame().missionManager.data().weeklyQuickMatchRewardState == model::WeeklyQuickMatchRewardState::Collect;
        // With progress at index 2, entry 2 is in progress and entry 3 is locked, while entries 0
        // and 1 are completed if the reward is ready to collect and locked if not.
        SetState(index == progressIndex             ? State::InProgress
                 : index < progressIndex && settled ? State::Completed
                                                    : State::Locked);
    }
    // Zero counts as a waiting reward; only a negative value means none.
    const bool waits = WaitingReward() >= 0;
    hasRewardContiainer.SetActive(waits);
    noRewardContiainer.SetActive(!waits);
}

void UIQuickMatchRewardEntry::SetState(State state)
{
    mState = state;
    // The enum value is the index, so the layout must list the containers in the order of `State`.
    ShowOnly(stateContainers, static_cast<int>(state));
}

}
