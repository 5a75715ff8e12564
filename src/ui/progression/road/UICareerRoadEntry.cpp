/*
 * Fills one tier's entry on the career road from its database row and the player's XP record.
 * Setup works out the state once and keeps it, and the claim button consults that stored state
 * when it is pressed.
 */
#include "ui/progression/road/UICareerRoadEntry.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "model/save/CareerXPUserData.h"

namespace ui
{

namespace
{

constexpr TextId kTierName = MainText(1927);
constexpr TextId kStartsAt{"KVO_Road_", 15};

bool Contains(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

}

// Claimed is tested before achieved, so a level in both lists is Claimed. Without a reward the
// lists are ignored and only tierID decides: with tierID 5, level 5 is Reached and level 6 is
// Locked.
UICareerRoadEntry::State UICareerRoadEntry::StateOf(const model::CareerXPDatabaseEntry& level,
                                                    const model::CareerXPUserData& record)
{
    const bool hasReward = level.reward.amount >= 1;
    if (hasReward && Contains(record.claimed, level.id))
        return State::Claimed;
    if (hasReward && Contains(record.achieved, level.id))
        return State::Claimable;
    if (level.id <= record.tierID)
        return State::Reached;
    return State::Locked;
}

float UICareerRoadEntry::Progress(int levelID, const model::CareerXPUserData& record)
{
    if (levelID < record.tierID)
        return 1;
    if (levelID > record.tierID)
        return 0;
    const std::optional<int> target = record.GetTargetXP();
    // With 150 XP of a target of 600 the bar stands at 0.25. A target of zero gives a full bar as
    // well, which avoids dividing by it.
    return target && *target > 0 ? std::clamp(static_cast<float>(record.currentLevelXP) / *target, 0.f, 1.f) : 1;
}

void UICareerRoadEntry::OnCreate()
{
    claimButton.OnClick(lifetime, [this] {
        // The state is checked at the click because Setup may have changed it since the handler
        // was bound.
        if (mOnClaim && mState == State::Claimable)
            mOnClaim(mLevelID);
    });
}

void UICareerRoadEntry::Setup(const model::CareerXPDatabaseEntry& level, const model::CareerXPUserData& record,
                              ClaimAction onClaim)
{
    mLevelID = level.id;
    mOnClaim = std::move(onClaim);
    mState = StateOf(level, record);
    tierLabel.SetText(Localisation::Localise(kTierName, {.intValue1 = level.tiers}));
    tierImage.SetSprite(scene::Sprite(level.icon));
    startXPLabel.SetText(Localisation::Localise(kStartsAt, {.stringValue1 = GameUtility::GetXPText(level.totalXP)}));
    progressBar.SetNormalizedValue(Progress(level.id, record));
    const bool isCurrent = level.id == record.tierID;
    currentContainer.SetActive(isCurrent);
    if (isCurrent)
        currentXPLabel.SetText(GameUtility::GetXPText(record.totalXP));
    const bool hasReward = level.reward.amount >= 1;
    rewardContainer.SetActive(hasReward);
    noRewardContainer.SetActive(!hasReward);
    if (hasReward)
        rewardLabel.SetText(level.reward.GetRewardText());
    // The containers must stand in the order of State: Claimable turns on index 2 and turns the
    // others off.
    for (int i = 0; i < stateContainers.size(); ++i)
        stateContainers[i].SetActive(i == static_cast<int>(mState));
}

}
