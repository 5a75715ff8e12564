#pragma once

#include "model/databases/store/TradeChallengesDatabase.h"
#include "platform/core/DateTime.h"
#include "ui/controls/GridList.h"
#include "ui/controls/TextHelpInfo.h"
#include "ui/widgets/UIPack.h"
#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/UIRewardItem.h"

namespace ui
{

/// One trade challenge on the select screen or in its branch popup: its title, its state, the time it starts or ends
/// in, and the button that opens it. A layout names its kind in `entryKind`: "grid" for a pack tile, "full" for an
/// entry with its reward, "branchParent" for the parent of branched challenges.
class UITradeChallengeEntry : public scene::Behaviour
{
public:
    enum class State
    {
        Locked,
        Start,
        Progress,
        Claimed,
        BranchedProgress,
        BranchedReadyToClaim,
    };

    using Behaviour::Behaviour;

    /// Works the state out again from the user's records. A null challenge changes nothing.
    virtual void Setup(const model::TradeChallengeEntry* challenge);
    void SetupTimer();
    void RefreshTimer(DateTime target);
    void SetupBranchProgress(const model::BranchedTradeChallengeEntry* challenge);
    /// Stops the countdown.
    void OnExit();
    /// For a pack reward, what the pack's cards are drawn from; empty for any other.
    std::string GetPackRewardDropText() const;
    /// A branch parent opens its popup, any other challenge that is open the select-players screen.
    void OnOpenChallengeButtonClicked();

    const model::TradeChallengeEntry* challenge() const { return m_ChallengeEntry; }
    State state() const { return m_State; }
    bool isBranchParent() const { return m_IsBranchParent; }
    bool isCountingDown() const { return mCountdown.IsRunning(); }

protected:
    void OnCreate() override;

    scene::Label m_ChallengeTitle{this, "m_ChallengeTitle"};
    scene::Label m_ChallengeDescription{this, "m_ChallengeDescription"};
    scene::Button m_OpenChallengeButton{this, "m_OpenChallengeButton"};
    scene::Many<scene::Node> m_StateObjects{this, "m_StateObjects"};
    scene::Node m_TimerContainer{this, "m_TimerContainer"};
    scene::Label m_TimerText{this, "m_TimerText"};
    scene::Label m_StartsInText{this, "m_StartsInText"};
    scene::Label m_EndsInText{this, "m_EndsInText"};
    scene::Label m_InProgressCompletedFractionText{this, "m_InProgressCompletedFractionText"};
    scene::Slider m_InProgressCompletedSlider{this, "m_InProgressCompletedSlider"};

    const model::TradeChallengeEntry* m_ChallengeEntry = nullptr;
    State m_State = State::Locked;
    bool m_IsBranchedMission = false;
    bool m_IsBranchParent = false;

private:
    State WorkOutState() const;

    RoutineHandle mCountdown;
};

/// A challenge that pays a pack, as a tile of the pack in its colours.
class UITradeChallengeGridEntry : public UITradeChallengeEntry
{
public:
    using UITradeChallengeEntry::UITradeChallengeEntry;

    void Setup(const model::TradeChallengeEntry* challenge) override;

protected:
    void OnCreate() override;

private:
    scene::Button m_InfoButton{this, "m_InfoButton"};
    scene::Image m_CardBackingImage{this, "m_CardBackingImage"};
    scene::Label m_PackOVRText{this, "m_PackOVRText"};
    scene::Image m_BackingGradient{this, "m_BackingGradient"};
    /// Says what the pack's cards are drawn from.
    scene::One<TextHelpInfo> m_HelpInfo{this, "m_HelpInfo"};
};

/// A challenge with its reward beside it.
class UITradeChallengeFullEntry : public UITradeChallengeEntry
{
public:
    using UITradeChallengeEntry::UITradeChallengeEntry;

    void Setup(const model::TradeChallengeEntry* challenge) override;

private:
    scene::One<UIRewardItem> m_Reward{this, "m_Reward"};
};

/// The parent of branched challenges: how many branches are claimed, and its own claim once they all are.
class UITradeChallengeBranchParentEntry : public UITradeChallengeFullEntry
{
public:
    using UITradeChallengeFullEntry::UITradeChallengeFullEntry;

    void OnClaimButtonClicked();

protected:
    void OnCreate() override;

private:
    scene::Button m_ClaimButton{this, "m_ClaimButton"};
};

/// The entries of one category's challenges, of the kind that its layout's template holds.
class UITradeChallengeEntryGrid : public GridList<UITradeChallengeEntry>
{
public:
    using GridList::GridList;

protected:
    scene::Node Create() override;
};

/// The challenges of one type, under its name.
class UITradeChallengeCategorySection : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(model::ChallengeType type);
    /// Stops the countdowns of its entries.
    void OnExit();
    std::vector<UITradeChallengeEntry*> ShownEntries() const;
    const scene::Node& rectTransform() const { return node; }

private:
    UITradeChallengeEntryGrid m_Challenges{this, "m_Challenges"};
    scene::Label m_ChallengeTypeTitle{this, "m_ChallengeTypeTitle"};
};

/// The reward of one challenge: its pack or its card on the edition's backing.
class UITradeChallengeEntryReward : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::TradeChallengeEntry& challenge);

private:
    scene::One<UIPack> m_PackReward{this, "m_PackReward"};
    scene::One<UIPlayerData> m_PlayerReward{this, "m_PlayerReward"};
    scene::Image m_RewardBackground{this, "m_RewardBackground"};
};

/// Unclaimed challenges before claimed ones, each group in the order given.
template <class Entry>
void UnclaimedFirst(std::vector<const Entry*>& entries);

/// The localised name of a type of challenge.
std::string ChallengeTypeName(model::ChallengeType type);

}
