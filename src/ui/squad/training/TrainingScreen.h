#pragma once

#include "model/cards/Cricketer.h"
#include "model/design/DesignDataRows.h"
#include "model/save/TrainingUserData.h"
#include "ui/framework/UIScreen.h"
#include "ui/squad/training/UIRushTimerButton.h"
#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/UITeamData.h"

#include <optional>

namespace ui
{

/// One session length offered to a card: how long it takes him, the focus he will have and the fitness it costs.
class UITrainingScreenSessionEntry : public scene::Behaviour
{
public:
    using Choice = std::function<void(model::TrainingLength)>;
    using Behaviour::Behaviour;

    /// Once, with the entry's place in the picker as its length.
    void Setup(model::TrainingLength length);
    void Show(const model::CricketerPtr& card, Choice callback);

    const model::TrainingSession* session() const { return mSession ? &*mSession : nullptr; }
    /// What the card would pay in fitness, with his trait counted.
    int fitnessCost() const { return mFitnessCost; }

private:
    void OnCreate() override;

    scene::Label trainingName{this, "trainingName"};
    scene::Label time{this, "time"};
    scene::Label focusChange{this, "focusChange"};
    scene::Label statChange{this, "statChange"};
    scene::Label fitnessLabel{this, "fitnessLabel"};
    scene::Label fitnessChange{this, "fitnessChange"};
    scene::Image focusCurrent{this, "focusCurrent"};
    scene::Image focusAfter{this, "focusAfter"};
    scene::Image fitnessCurrent{this, "fitnessCurrent"};
    scene::Image fitnessAfter{this, "fitnessAfter"};
    scene::Button startButton{this, "startButton"};

    model::CricketerPtr mPlayer;
    TimeSpan mDuration{};
    int mFitnessCost = 0;
    std::optional<model::TrainingSession> mSession;
    Choice OnSelectSession;
};

/// A card to press, which hands itself to whoever set it up.
class UITrainingScreenPlayerSelectEntry : public scene::Behaviour
{
public:
    using Choice = std::function<void(const model::CricketerPtr&)>;
    using Behaviour::Behaviour;

    void Setup(model::CricketerPtr card, Choice callback);

private:
    void OnCreate() override;

    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Button button{this, "button"};
    model::CricketerPtr mPlayer;
    Choice onSelected;
};

/// One training slot: empty, counting down with its rush and advert, or finished and waiting to be claimed, after
/// which it plays the reveal of what the session cost.
class UITrainingScreenSlot : public scene::Behaviour
{
public:
    using State = model::TrainingState;
    using SlotAction = std::function<void(int index)>;
    using RushAction = std::function<void(int index, bool watchAd)>;
    using Behaviour::Behaviour;

    void Init(int index, SlotAction onSelectPlayer, SlotAction onClaimReward, RushAction onRushTraining);
    void Setup(const model::TrainingJob& job);
    void SetState(State state);
    /// With an advert the countdown plays its rush; with Influence the session is over.
    void OnRushTraining(bool watchAd);
    /// Shows what the claimed session cost, and calls back when the reveal has played.
    void Reveal(std::function<void()> onEnd);
    void OnRevealAnimationEnd();

    State slotState() const { return mState; }
    model::TrainingLength Length() const { return mTrainingLength; }
    const model::CricketerPtr& Player() const { return mPlayer; }
    UIRushTimerButton* rushTimer() const { return rushTimerButton.get(); }

private:
    void OnCreate() override;
    void OnUpdate();
    void ShowPlayer() const;

    scene::Label slotText{this, "slotText"};
    scene::Many<scene::Node> StateContainers{this, "StateContainers"};
    scene::Many<UIPlayerData> playerData{this, "playerData"};
    scene::Label trainingTimeRequired{this, "trainingTimeRequired"};
    scene::Button selectPlayerButton{this, "selectPlayerButton"};
    scene::Label remainingTimeText{this, "remainingTimeText"};
    scene::One<UIRushTimerButton> rushTimerButton{this, "rushTimerButton"};
    scene::Button claimButton{this, "claimButton"};
    scene::Node revealContainer{this, "revealContainer"};
    scene::Animator revealEndScript{this, "revealEndScript"};
    scene::Label m_NewFitnessValueText{this, "m_NewFitnessValueText"};
    scene::Animator startTrainingAnimator{this, "startTrainingAnimator"};
    scene::Slider focusSlider{this, "focusSlider"};

    int mIndex = 0;
    State mState = State::Count;
    std::optional<model::TrainingSession> mTrainingSession;
    model::TrainingLength mTrainingLength = model::TrainingLength::Short;
    model::CricketerPtr mPlayer;
    model::TrainingJob mTrainingJob;
    SlotAction OnSelectPlayerButton;
    SlotAction OnClaimRewardButton;
    RushAction OnRushTrainingButton;
    std::function<void()> OnRevealEnd;
};

/// Where cards train: each slot holds one session of the club's training record. An empty slot starts one for a
/// chosen card, a running one counts down and can be rushed, a finished one is claimed.
class TrainingScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;

    void SetupSlots();
    void SelectPlayer(model::CricketerPtr card) { mSelectedPlayer = std::move(card); }
    void OnSelectSlot(int index);
    void OnPlayerSelected(const std::string& uid);
    void OnStartTraining(model::TrainingLength length);
    void OnRushTraining(int index, bool watchAd);
    void OnClaimReward(int index);
    void Reveal(int index);

    UITrainingScreenSlot* slot(int index) const { return slots[index]; }
    int slotCount() const { return slots.size(); }
    int selectedSlot() const { return mSelectedSlot; }
    const model::CricketerPtr& selectedPlayer() const { return mSelectedPlayer; }

private:
    void OnCreate() override;
    void SetupTeam() const;

    scene::Many<UITrainingScreenSlot> slots{this, "slots"};
    scene::One<UITeamData> teamData{this, "teamData"};
    model::CricketerPtr mSelectedPlayer;
    std::string mSelectedPlayerID;
    int mSelectedSlot = -1;
};

}
