#pragma once

#include "model/cards/CricketVocabulary.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UISquadCricketerWidget.h"

namespace ui
{

/// One place for a card in a stage of the squad's reveal, with the highlight that a rare card gets.
class UISquadStagePlayerEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Also a wait of one frame when set.
    void SetWaitingOnHighlight(bool waiting)
    {
        mHighlightOnCanvasGroupInteractable = waiting;
        mHighlightFramesWait = waiting ? 1 : 0;
    }
    bool waitingOnHighlight() const { return mHighlightOnCanvasGroupInteractable; }

    /// Shows the highlight on the second frame in which the card can be used.
    void UpdateHighlight();

    scene::Node cardContainer{this, "cardContainer"};
    /// Its interactable flag says that the card's reveal has finished.
    scene::Node cardGroup{this, "cardGroup"};
    scene::One<UISquadCricketerWidget> card{this, "card"};
    scene::Node highlightContainer{this, "highlightContainer"};
    scene::Animator highlightAnimator{this, "highlightAnimator"};
    scene::One<UISquadCricketerWidget> highlightCard{this, "highlightCard"};

private:
    bool mHighlightOnCanvasGroupInteractable = false;
    int mHighlightFramesWait = 0;
};

/// The content of one stage, as the layout gives it.
struct UISquadStageEntry
{
    /// `Count` shows no cards.
    model::Position cricketersPosition = model::Position::Count;
    scene::Node container;
    std::vector<scene::Animator> animators;
    std::vector<UISquadStagePlayerEntry*> players;
};

/// A new club's first look at its squad: after an intro, the cards of each position come in stage by stage, rare ones
/// with a flourish. Continue first finishes a stage's animations, then moves on; after the last stage the tutorial is
/// told, and the screen waits for it.
class SquadScreen_Tutorial : public UIScreen
{
public:
    using UIScreen::UIScreen;

    NESTED_ENUM(Stage, Batters, AllRounders, Bowlers, WicketKeeper, Continue);

    static constexpr std::string_view kEndEvent = "Tutorial_Event_SquadScreen_End";

    void OnStart() override;
    void OnEnter() override;
    void OnUpdate() override;

    void OnContinue();
    Stage stage() const { return mStage; }
    bool isInIntro() const { return mInIntro; }
    bool isEnded() const { return mContinueBlocked; }
    const std::vector<UISquadStageEntry>& stageEntries() const { return stages; }

private:
    void OnCreate() override;
    void ActivateStage(Stage stage, bool force);
    void SetupStage(UISquadStageEntry& entry);
    bool AreAnimationsComplete() const;
    void CompleteAnimations();
    void NextStage();

    scene::Animator introAnimator{this, "introAnimator"};
    scene::Many<scene::Button> continueButtons{this, "continueButtons"};
    scene::Node stageNodes{this, "stages"};
    /// Each belongs to the stage that holds it.
    scene::Many<scene::Animator> stageAnimators{this, "stageAnimators"};
    scene::Many<UISquadStagePlayerEntry> playerEntries{this, "playerEntries"};

    std::vector<UISquadStageEntry> stages;
    UISquadStageEntry* mCurrentStage = nullptr;
    Stage mStage = Stage::Batters;
    bool mContinueEnabled = true;
    bool mContinueBlocked = false;
    bool mInIntro = false;
    /// Not `routines`: a continue that was taken is given back even while the screen is left.
    RoutineOwner mContinueGate;
};

}
