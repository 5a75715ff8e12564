/*
 * Runs a staged card reveal as a small state machine. OnStart sorts the layout's animators and
 * card places under the stage node that holds them, OnEnter resets to the intro, and OnUpdate
 * opens the first stage once the intro has played through. ActivateStage shows one container and
 * SetupStage deals cards into its places; mCurrentStage is null until then and afterwards points
 * into `stages`. OnContinue acts on that stage: a press while animations run jumps them to their
 * end, a later one moves on. After the last stage the end event is raised and presses are ignored
 * until the next OnEnter.
 */
#include "ui/squad/SquadScreen_Tutorial.h"

#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/ports/DialogRequests.h"
#include "model/cards/PlayerDatabase.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/tutorial/TutorialManager.h"

#include <algorithm>

namespace ui
{

namespace
{

/// What a highlight that has not begun counts for when a stage's animations are averaged.
constexpr float kWaitingHighlightTime = 0.1f;

/// Plays the current state from its end, so that it shows as finished at once.
void JumpToEnd(const scene::Animator& animator)
{
    if (const std::string state = animator.state(); animator && !state.empty())
        animator.Play(state, 1);
}

}

void UISquadStagePlayerEntry::UpdateHighlight()
{
    if (!mHighlightOnCanvasGroupInteractable || !cardGroup || !cardGroup.IsInteractable())
        return;
    // SetWaitingOnHighlight(true) sets the wait to 1, so the first interactable frame lowers it to
    // 0 and the next one lands here. Clearing the flag makes this happen once for each wait.
    if (mHighlightFramesWait < 1)
    {
        mHighlightOnCanvasGroupInteractable = false;
        highlightContainer.SetActive(true);
    }
    else
        --mHighlightFramesWait;
}

void SquadScreen_Tutorial::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::Hidden, .addToBackStack = false};
    for (const scene::Button& button : continueButtons)
        button.OnClick(lifetime, [this] { OnContinue(); });
}

void SquadScreen_Tutorial::OnStart()
{
    UIScreen::OnStart();
    // mCurrentStage points into this vector, so entries must not be added or removed while a stage
    // is active.
    stages.clear();
    for (const scene::Node& container : stageNodes.Each())
    {
        UISquadStageEntry& entry = stages.emplace_back();
        entry.container = container;
        // A container without this property keeps `Count`, and SetupStage then leaves its places
        // untouched.
        if (container.Has("cricketersPosition"))
            entry.cricketersPosition = model::Position{container.GetInt("cricketersPosition")};
        // Animators and places are listed for the whole screen; the hierarchy decides which stage
        // owns them. List order is kept, and for places it decides which card each one gets.
        for (const scene::Animator& animator : stageAnimators)
            if (animator.IsWithin(container))
                entry.animators.push_back(animator);
        for (UISquadStagePlayerEntry* place : playerEntries)
            if (place && place->node.IsWithin(container))
                entry.players.push_back(place);
    }
}

void SquadScreen_Tutorial::OnEnter()
{
    UIScreen::OnEnter();
    mContinueEnabled = true;
    mContinueBlocked = false;
    mInIntro = true;
    mCurrentStage = nullptr;
    // Rewound so that OnUpdate does not take an end time left from an earlier visit for a finished
    // intro.
    introAnimator.Rebind();
    for (const UISquadStageEntry& entry : stages)
        entry.container.SetActive(false);
}

void SquadScreen_Tutorial::OnUpdate()
{
    UIScreen::OnUpdate();
    if (mInIntro && introAnimator.normalizedTime() >= 1)
    {
        mInIntro = false;
        ActivateStage(Stage::Batters, true);
    }
    if (mCurrentStage)
        for (UISquadStagePlayerEntry* place : mCurrentStage->players)
            if (place)
                place->UpdateHighlight();
}

void SquadScreen_Tutorial::ActivateStage(Stage stage, bool force)
{
    const int index = ToIndex(stage);
    // Without `force`, the stage already showing is not restarted. A stage with no container in
    // the layout is refused before any state changes.
    if ((!force && mCurrentStage && stage == mStage) || index >= std::ssize(stages))
        return;
    mStage = stage;
    mCurrentStage = &stages[index];
    for (int i = 0; i < std::ssize(stages); ++i)
        stages[i].container.SetActive(i == index);
    for (const scene::Animator& animator : mCurrentStage->animators)
        animator.Rebind();
    SetupStage(*mCurrentStage);
}

void SquadScreen_Tutorial::SetupStage(UISquadStageEntry& entry)
{
    if (entry.players.empty() || entry.cricketersPosition == model::Position::Count)
        return;
    // The shuffle below also decides which cards appear when there are more than places: of 7
    // cards for 5 places, the first 5 after shuffling are shown.
    model::CricketerList cards = game::Game::instance().team().squadManager.GetPlayersOrdered(entry.cricketersPosition);
    // A different order on every visit.
    Shuffle(cards, RandomUtility::rng());
    Debug::Log(fmt::format("Position - {} - Players - {}", EnumName(entry.cricketersPosition), cards.size()));
    // The title speaks of one card when there is only one.
    if (entry.container.Has("cardCount"))
        entry.container.Set("cardCount", static_cast<int>(std::min(cards.size(), entry.players.size())));

    // Places beyond the cards are emptied: with 3 cards and 5 places, the last two get a null card
    // and are hidden.
    for (int i = 0; i < std::ssize(entry.players); ++i)
    {
        UISquadStagePlayerEntry* place = entry.players[i];
        if (!place)
            continue;
        const model::CricketerPtr card = i < std::ssize(cards) ? cards[i] : nullptr;
        place->cardContainer.SetActive(card != nullptr);
        place->highlightContainer.SetActive(false);
        place->SetActive(card != nullptr);
        if (!card)
            continue;
        // Basic cards clear the flag here, which an earlier visit may have left set on this place.
        place->SetWaitingOnHighlight(card->data().rarity > model::Rarity::Basic);
        // Captures nothing and is handed the card by the widget, so it stays valid after this
        // function returns.
        const auto showDetails = [](const model::CricketerPtr& shown) {
            if (Shell::exists())
                Shell::instance().ShowDialogRequest(game::PlayerInfo{shown, model::KitMode::NationalColours});
        };
        if (place->highlightCard)
            place->highlightCard->Setup(card, showDetails);
        if (place->card)
            place->card->Setup(card, showDetails);
    }
}

void SquadScreen_Tutorial::OnContinue()
{
    if (!mContinueEnabled || mContinueBlocked || !mCurrentStage)
        return;
    // Two presses in one frame count once.
    mContinueEnabled = false;
    mContinueGate.After(NextFrame(), lifetime.Guard([this] { mContinueEnabled = true; }));
    if (AreAnimationsComplete())
        NextStage();
    else
        CompleteAnimations();
}

bool SquadScreen_Tutorial::AreAnimationsComplete() const
{
    float total = 0;
    int counted = 0;
    for (const scene::Animator& animator : mCurrentStage->animators)
        if (animator)
        {
            total += animator.normalizedTime();
            ++counted;
        }
    for (const UISquadStagePlayerEntry* place : mCurrentStage->players)
    {
        if (!place || !place->highlightAnimator)
            continue;
        // A highlight that waits has not started, so its animator's time would say nothing; the
        // small constant holds the average down. Two animators at 1 and one waiting highlight give
        // 2.1 / 3 = 0.7, which is not complete.
        if (place->waitingOnHighlight())
        {
            total += kWaitingHighlightTime;
            ++counted;
        }
        else if (place->highlightContainer.activeInHierarchy())
        {
            total += place->highlightAnimator.normalizedTime();
            ++counted;
        }
    }
    // The count is tested first, which keeps the division away from zero.
    return counted > 0 && total / static_cast<float>(counted) >= 1;
}

void SquadScreen_Tutorial::CompleteAnimations()
{
    for (const scene::Animator& animator : mCurrentStage->animators)
        JumpToEnd(animator);
    // Picks the same places that AreAnimationsComplete counts: those still waiting and those whose
    // highlight is showing.
    for (UISquadStagePlayerEntry* place : mCurrentStage->players)
        if (place && place->highlightAnimator &&
            (place->waitingOnHighlight() || place->highlightContainer.activeInHierarchy()))
        {
            place->SetWaitingOnHighlight(false);
            JumpToEnd(place->highlightAnimator);
        }
}

void SquadScreen_Tutorial::NextStage()
{
    if (mStage != Stage::WicketKeeper)
        return ActivateStage(Stage{ToIndex(mStage) + 1}, false);
    // Set before the event goes out, so a listener that reads isEnded() or sends another continue
    // already finds the screen ended.
    mContinueBlocked = true;
    TutorialManager::RaiseScreenEvent(kEndEvent);
}

}
