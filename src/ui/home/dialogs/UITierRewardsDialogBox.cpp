/*
 * Lists the career tiers as a row of entries with their XP targets, progress and claimable
 * rewards, and scrolls to the player's own. Show sets up an entry for each tier in the career
 * database and gives it a callback for its claim button. Setup writes what is fixed for a tier,
 * while RefreshState reads the career record again for what can change. After a claim only
 * RefreshState is run, so the entries update in place.
 */
#include "ui/home/dialogs/UITierRewardsDialogBox.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "model/databases/Databases.h"
#include "model/save/CareerXPUserData.h"
#include "ui/controls/Scrolling.h"
#include "ui/framework/UIManager.h"
#include "ui/home/dialogs/UIRewardsPerTierDialogBox.h"

namespace ui
{

namespace
{

constexpr TextId kTierName = MainText(1927);

bool Contains(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

const model::CareerXPUserData& Record()
{
    return game::Game::instance().careerXPManager.careerXPUserData();
}

}

// One tier

void UITierRewardEntry::OnCreate()
{
    // Connected once, and the callback and tier are read at the time of the click, so Setup can
    // give the entry another tier without connecting again.
    claimButton.OnClick(lifetime, [this] {
        if (mOnClaim)
            mOnClaim(mTierIndex);
    });
}

float UITierRewardEntry::Progress(int tierID, const model::CareerXPUserData& record)
{
    if (tierID < record.tierID)
        return 1;
    if (tierID > record.tierID)
        return 0;
    const std::optional<int> target = record.GetTargetXP();
    // With 150 XP of a target of 600 the bar stands at 0.25. The test for a target above 0 also
    // keeps the division from having a zero divisor.
    return target && *target > 0 ? static_cast<float>(record.currentLevelXP) / *target : 1;
}

void UITierRewardEntry::Setup(const model::CareerXPDatabaseEntry& entry, ClaimAction onClaim)
{
    // Only the address is kept, so the entry must stay in place in the database for as long as
    // RefreshState may run.
    mTierEntry = &entry;
    mOnClaim = std::move(onClaim);
    // The ID is what the career record is compared with and what a claim sends; the tier number is
    // only for display.
    mTierIndex = entry.id;
    tier.SetText(Localisation::Localise(kTierName, {.intValue1 = entry.tiers}));
    tierNum.SetText(std::to_string(entry.tiers));
    for (int i = 0; i < rewardAmountContainers.size(); ++i)
        rewardAmountContainers[i].SetActive(i == mTierIndex);
    const bool hasReward = entry.reward.amount >= 1;
    rewardContainer.SetActive(hasReward);
    if (hasReward)
        reward.SetText(entry.reward.GetRewardText());
    RefreshState();
}

void UITierRewardEntry::RefreshState()
{
    // Nothing can be drawn before Setup has given the entry its tier.
    if (!mTierEntry)
        return;
    const model::CareerXPUserData& record = Record();
    targetXP.SetText(GameUtility::GetXPText(mTierEntry->totalXP));
    for (const scene::Image& image : icon)
        image.SetSprite(scene::Sprite(mTierEntry->icon));
    const bool isOwn = mTierIndex == record.tierID;
    // The player's own tier counts as completed too, although its progress bar may still be
    // filling.
    for (const scene::Node& done : completedContainers)
        done.SetActive(mTierIndex <= record.tierID);
    currentXPContainer.SetActive(isOwn);
    if (isOwn)
        xp.SetText(GameUtility::GetXPText(record.totalXP));
    progressFill.SetNormalizedValue(Progress(mTierIndex, record));

    const bool achieved = Contains(record.achieved, mTierIndex);
    // A claim needs a reward, an achieved tier and no earlier claim. Both achieved and claimed
    // come from the record's ID lists, not from a comparison with the player's tier.
    const bool claimable = mTierEntry->reward.amount > 0 && achieved && !Contains(record.claimed, mTierIndex);
    for (const scene::Node& claim : claimContainers)
        claim.SetActive(claimable);
    for (const scene::Node& locked : lockedContainers)
        locked.SetActive(!achieved);
}

// The dialog

void UITierRewardsDialogBox::OnStart()
{
    showRewardsButton.OnClick(lifetime, [this] { OnShowRewards(); });
    UIDialogBox::OnStart();
}

void UITierRewardsDialogBox::Show()
{
    const std::vector<model::CareerXPDatabaseEntry>& tiers = model::Databases::instance().careerXPDatabase().data;
    const std::optional<int> own = game::Game::instance().careerXPManager.GetCurrentTier();
    // Stays -1 when the player's tier is unknown or not in the list, and the scrolling is then
    // skipped.
    int ownRow = -1;
    rewardGrid.Show(static_cast<int>(tiers.size()), [&](UITierRewardEntry& row, int i) {
        row.Setup(tiers[i], [this](int tierID) { OnClaim(tierID); });
        if (own && tiers[i].tiers == *own)
            ownRow = i;
    });
    UIDialogBox::Show();
    if (ownRow >= 0)
        if (UITierRewardEntry* row = rewardGrid.FindItem(ownRow))
        {
            // Scrolling comes after the base Show, and the layout is forced first so that the
            // entry's position is up to date when it is centred.
            row->node.ForceLayout();
            GameUtility::SnapScrollRectTo(row->node, scrollRect, GameUtility::AnchorType::X,
                                          GameUtility::AnchorLocation::CenterHorizontal);
        }
}

void UITierRewardsDialogBox::OnClaim(int tierID)
{
    game::Game::instance().careerXPManager.RequestClaimTierRewards(tierID, lifetime.Guard([this] {
        // One claim changes the record that all entries read, so each is refreshed; the grid is
        // not rebuilt and the scroll position is left alone.
        for (int i = 0; i < rewardGrid.itemCount(); ++i)
            rewardGrid.Get(i)->RefreshState();
    }));
}

void UITierRewardsDialogBox::OnShowRewards()
{
    Hide();
    auto& table = UIManager::instance().dialogBoxManager.GetDialog<UIRewardsPerTierDialogBox>();
    table.mMode = UIRewardsPerTierDialogBox::Mode::MatchReward;
    table.Show();
}

}
