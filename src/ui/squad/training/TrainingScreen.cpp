/*
 * Draws the training slots from the club's training jobs and carries a session from the choice of
 * a card to the reveal that follows it. Pressing an empty slot leads through the card picker and
 * the session picker to StartTraining; rush and claim presses send the uid of the job's card to
 * the training manager. A slot holds only a copy of its job, so the screen calls SetupSlots once
 * the record has changed. After a claim, or a rush without an advert, that call waits until the
 * reveal has played.
 */
#include "ui/squad/training/TrainingScreen.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/TrainingManager.h"
#include "model/design/DesignData.h"
#include "model/team/Team.h"
#include "model/team/TrainingEffect.h"
#include "ui/framework/UIManager.h"
#include "ui/squad/training/TrainingPickers.h"

#include <cmath>

namespace ui
{
namespace
{

using model::TrainingLength;
using model::TrainingState;

constexpr double kSecondsPerHour = 3600;
constexpr float kMaxFocus = model::kMaxFocus;
constexpr float kMaxFitness = 100;

game::Game& TheGame()
{
    return game::Game::instance();
}

// Returns a copy of the design row, or nothing when the design has none for this length; callers
// then leave the session's texts and costs out.
std::optional<model::TrainingSession> SessionOf(TrainingLength length)
{
    if (const model::TrainingSession* session = model::DesignData::instance()->GetTrainingSession(length))
        return *session;
    return std::nullopt;
}

std::string SessionName(const model::TrainingSession& session)
{
    return Localisation::Localise(MainText(session.nameID));
}

/// The session's length as the backend sets it for the card: whole seconds of its hours.
TimeSpan Duration(float hours)
{
    // Rounding absorbs the error of a float: 0.1 hours comes to slightly more than 360 seconds and
    // becomes 360.
    return SpanOfSeconds(std::round(hours * kSecondsPerHour));
}

/// What the backend takes from the card's fitness on the claim: never a gain.
int FitnessCost(const model::TrainingSession& session, const model::Cricketer& card)
{
    return std::max(model::TrainingEffect(session, card).fitnessCost, 0);
}

}

// One session length

void UITrainingScreenSessionEntry::OnCreate()
{
    startButton.OnClick(lifetime, [this] {
        if (mSession && OnSelectSession)
            OnSelectSession(mSession->trainingLength);
    });
}

// Fills in what does not depend on a card, with the nominal duration and cost. Show replaces the
// cost once a card is known. Without a design row the entry keeps no session, and both Show and
// the button do nothing further.
void UITrainingScreenSessionEntry::Setup(TrainingLength length)
{
    mSession = SessionOf(length);
    if (!mSession)
        return;
    mDuration = Duration(static_cast<float>(mSession->durationHours));
    mFitnessCost = mSession->fitnessCost;
    trainingName.SetText(SessionName(*mSession));
    startButton.Set("tag", "session " + EnumName(length));
}

void UITrainingScreenSessionEntry::Show(const model::CricketerPtr& card, Choice callback)
{
    mPlayer = card;
    OnSelectSession = std::move(callback);
    if (!mSession || !mPlayer)
        return;

    // The effect is worked out for this card, so the time, focus and fitness below can differ from
    // the session's nominal figures.
    const model::TrainingEffect effect(*mSession, *mPlayer);
    time.SetText(GameUtility::GetSimpleTimeSpanString(Duration(effect.hours), true));

    const auto focus = static_cast<float>(mPlayer->focus());
    // Focus stops at the cap, which also keeps the fill amount from going above 1.
    const float after = std::min(focus + static_cast<float>(effect.focusGained), kMaxFocus);
    focusChange.SetText(GameUtility::GetIntStringWithSign(after));
    focusCurrent.SetFillAmount(focus / kMaxFocus);
    focusAfter.SetFillAmount(after / kMaxFocus);
    statChange.SetText({});

    mFitnessCost = FitnessCost(*mSession, *mPlayer);
    fitnessLabel.SetText(Localisation::Localise(mPlayer->fitness()));
    const auto fitness = static_cast<float>(mPlayer->fitnessNum());
    fitnessCurrent.SetFillAmount(fitness / kMaxFitness);
    // The bar stops at empty while the label keeps the full cost: a card with fitness 12 and a
    // cost of 20 gets a fill of 0 and a label of -20.
    fitnessAfter.SetFillAmount(std::max(fitness - static_cast<float>(mFitnessCost), 0.0f) / kMaxFitness);
    fitnessChange.SetText(GameUtility::LabelText::IntValue(-mFitnessCost));

    // Only the session's own gain must fit: what a trait adds beyond the cap is lost.
    startButton.SetInteractable(model::HasRoomForSession(mPlayer->focus(), *mSession));
}

// A card to press

void UITrainingScreenPlayerSelectEntry::OnCreate()
{
    // The handler reads the card and callback when pressed, so Setup can give the entry another
    // card without wiring the button again.
    button.OnClick(lifetime, [this] {
        if (mPlayer && onSelected)
            onSelected(mPlayer);
    });
}

void UITrainingScreenPlayerSelectEntry::Setup(model::CricketerPtr card, Choice callback)
{
    mPlayer = std::move(card);
    onSelected = std::move(callback);
    if (playerData && mPlayer)
        playerData->Setup(mPlayer, model::KitMode::Count);
}

// One slot

void UITrainingScreenSlot::OnCreate()
{
    // The buttons are wired once and look up their callbacks at the press, so one that comes
    // before Init does nothing. They pass the slot's index, and the screen finds the job from it.
    claimButton.OnClick(lifetime, [this] {
        if (OnClaimRewardButton)
            OnClaimRewardButton(mIndex);
    });
    selectPlayerButton.OnClick(lifetime, [this] {
        if (OnSelectPlayerButton)
            OnSelectPlayerButton(mIndex);
    });
    // The first action rushes without an advert, the second with one; the flag decides which path
    // OnRushTraining takes in the slot and in the screen.
    if (rushTimerButton)
        rushTimerButton->Setup(
            [this] {
                if (OnRushTrainingButton)
                    OnRushTrainingButton(mIndex, false);
            },
            [this] {
                if (OnRushTrainingButton)
                    OnRushTrainingButton(mIndex, true);
            });
    revealEndScript.OnEnded(lifetime, [this] {
        // Other animations can end on this animator too; only the end of the reveal may finish it.
        if (revealEndScript.state() == "Reveal")
            OnRevealAnimationEnd();
    });
    EveryFrame([this] { OnUpdate(); });
}

void UITrainingScreenSlot::Init(int index, SlotAction onSelectPlayer, SlotAction onClaimReward,
                                RushAction onRushTraining)
{
    mIndex = index;
    OnSelectPlayerButton = std::move(onSelectPlayer);
    OnClaimRewardButton = std::move(onClaimReward);
    OnRushTrainingButton = std::move(onRushTraining);
    SetActive(true);
}

void UITrainingScreenSlot::Setup(const model::TrainingJob& job)
{
    // The slot's own copy: the countdown and the reveal read it, and it stays as it was until the
    // next Setup, even if the record changes.
    mTrainingJob = job;
    // An empty uid marks a slot with no card, so the squad is not searched and the player stays
    // null.
    mPlayer = job.playerID.empty() ? nullptr : TheGame().team().squadManager.GetCricketer(job.playerID);
    mTrainingSession = SessionOf(job.length);
    slotText.SetText(mTrainingSession ? SessionName(*mTrainingSession) : std::string());
    const std::string tag = "slot " + std::to_string(mIndex);
    selectPlayerButton.Set("tag", tag + " pick");
    claimButton.Set("tag", tag + " claim");
    // Must come last, since SetState reads the session, player and job stored above.
    SetState(job.State(TheGame().now()));
}

void UITrainingScreenSlot::SetState(State state)
{
    mState = state;
    // The containers follow the order of the State enum, and only the one at the state's index is
    // shown.
    for (int i = 0; i < StateContainers.size(); ++i)
        StateContainers[i].SetActive(i == ToIndex(state));
    // The nominal length: a trait that lengthens the session is shown when a session is chosen.
    if (mTrainingSession)
        trainingTimeRequired.SetText(
            GameUtility::GetSimpleTimeSpanString(Duration(static_cast<float>(mTrainingSession->durationHours)), false));
    // Any change of state ends the view of a reveal, so the slot must not be set up again while
    // one is playing.
    revealContainer.SetActive(false);
    ShowPlayer();
    if (state == State::InProgress && rushTimerButton)
        rushTimerButton->ShowJob(mTrainingJob);
}

void UITrainingScreenSlot::ShowPlayer() const
{
    if (!mPlayer)
        return;
    for (UIPlayerData* view : playerData)
        if (view)
            view->Setup(mPlayer, model::KitMode::Count);
}

void UITrainingScreenSlot::OnUpdate()
{
    // Runs each frame, but only a started job in progress has a countdown. In other states it
    // leaves the slot alone, which keeps it from disturbing a reveal.
    if (mState != State::InProgress || !mTrainingJob.HasStarted())
        return;
    const DateTime now = TheGame().now();
    // Moves the slot on to its claim view when the time is up, without waiting for the screen to
    // rebuild it. Nothing is claimed here.
    if (mTrainingJob.IsComplete(now))
        return SetState(State::Completed);
    remainingTimeText.SetText(GameUtility::GetSimpleTimeSpanString(mTrainingJob.GetTimeTillCompleted(now), true));
}

void UITrainingScreenSlot::OnRushTraining(bool watchAd)
{
    // Leaving InProgress also stops the countdown in OnUpdate, which could otherwise reach its end
    // during the reveal and hide it through SetState.
    if (!watchAd)
        return SetState(State::Completed);
    if (rushTimerButton)
        rushTimerButton->AnimateWatchAdRush();
}

void UITrainingScreenSlot::Reveal(std::function<void()> onEnd)
{
    OnRevealEnd = std::move(onEnd);
    // The card is fetched again so that the views get its current values. The uid comes from the
    // slot's copy of the job, which SetupSlots has not yet replaced.
    mPlayer = TheGame().team().squadManager.GetCricketer(mTrainingJob.playerID);
    // The views show the focus that the session gave.
    ShowPlayer();

    // The nominal cost stands in when the card can no longer be found, and zero when there is no
    // session either. For a card that is found, FitnessCost gives its own figure.
    int cost = mTrainingSession ? mTrainingSession->fitnessCost : 0;
    if (mTrainingSession && mPlayer)
        cost = FitnessCost(*mTrainingSession, *mPlayer);
    for (const scene::Node& page : StateContainers)
        page.SetActive(false);
    revealContainer.SetActive(true);
    m_NewFitnessValueText.SetText(GameUtility::LabelText::IntValueWithSignPercentage(-cost));
    revealEndScript.Play("Reveal");
}

void UITrainingScreenSlot::OnRevealAnimationEnd()
{
    revealContainer.SetActive(false);
    // Once: a later end of the animation must not rebuild the slots again.
    if (const auto onEnd = std::exchange(OnRevealEnd, {}))
        onEnd();
}

// The screen

void TrainingScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::ShowBoth, .showHomeButton = true, .showBackButton = true};
}

void TrainingScreen::OnStart()
{
    UIScreen::OnStart();
    // The index given here is the slot's place in the layout and also the job's place in the
    // training record, so the two orders must agree.
    for (int i = 0; i < slots.size(); ++i)
        if (UITrainingScreenSlot* each = slots[i])
            each->Init(
                i, [this](int index) { OnSelectSlot(index); }, [this](int index) { OnClaimReward(index); },
                [this](int index, bool watchAd) { OnRushTraining(index, watchAd); });
}

void TrainingScreen::OnEnter()
{
    UIScreen::OnEnter();
    SetupTeam();
    SetupSlots();
}

void TrainingScreen::OnExit()
{
    // With the card dropped, a length chosen after the screen is left sends nothing, because
    // OnStartTraining stops at a null card.
    mSelectedPlayer = nullptr;
    UIScreen::OnExit();
}

void TrainingScreen::SetupTeam() const
{
    if (teamData)
        teamData->Setup(TheGame().team());
}

void TrainingScreen::SetupSlots()
{
    const std::vector<model::TrainingJob>& jobs = TheGame().trainingManager.data().trainingJobs;
    // Slots beyond the record keep what their layout shows.
    for (int i = 0; i < std::min(slots.size(), static_cast<int>(jobs.size())); ++i)
        if (UITrainingScreenSlot* each = slots[i])
            each->Setup(jobs[i]);
}

void TrainingScreen::OnSelectSlot(int index)
{
    // The pickers report only a uid and a length, so the slot is remembered here until
    // OnStartTraining sends it.
    mSelectedSlot = index;
    GetDialog<UITrainingSelectPlayerDialogBox>().Show(
        lifetime.Guard([this](const std::string& uid) { OnPlayerSelected(uid); }));
}

void TrainingScreen::OnPlayerSelected(const std::string& uid)
{
    GetDialog<UITrainingSelectPlayerDialogBox>().Hide();
    mSelectedPlayerID = uid;
    mSelectedPlayer = TheGame().team().squadManager.GetCricketer(uid);
    // The uid no longer leads to a card. The length passed is not used, as OnStartTraining only
    // refreshes the screen when the card is null.
    if (!mSelectedPlayer)
        return OnStartTraining(TrainingLength::Short);
    GetDialog<UITrainingSelectSessionDialogBox>().Show(
        mSelectedPlayer, lifetime.Guard([this](TrainingLength length) { OnStartTraining(length); }));
}

void TrainingScreen::OnStartTraining(TrainingLength length)
{
    // The card went between the two pickers: nothing is sent.
    if (!mSelectedPlayer)
        return UIManager::instance().RefreshCurrentScreen(false);
    // The selection is held until the callback runs, which clears it and then redraws the team and
    // the slots from the new record.
    TheGame().trainingManager.StartTraining(mSelectedSlot, *mSelectedPlayer, length, lifetime.Guard([this] {
        mSelectedPlayerID.clear();
        mSelectedPlayer = nullptr;
        mSelectedSlot = -1;
        SetupTeam();
        SetupSlots();
    }));
}

void TrainingScreen::OnRushTraining(int index, bool watchAd)
{
    UITrainingScreenSlot* rushed = slots[index];
    const std::vector<model::TrainingJob>& jobs = TheGame().trainingManager.data().trainingJobs;
    // The record may hold fewer jobs than the layout has slots, so the index is checked before the
    // job is read.
    if (!rushed || index >= static_cast<int>(jobs.size()))
        return;
    TheGame().trainingManager.RushTraining(jobs[index].playerID, watchAd, lifetime.Guard([this, index, watchAd] {
        // The slot is looked up again by index when the answer arrives. It has to react before
        // SetupSlots or Reveal, since both replace what it shows.
        if (UITrainingScreenSlot* each = slots[index])
            each->OnRushTraining(watchAd);
        SetupTeam();
        // An advert shortens the session or ends it; the slot shows what the new record says.
        if (watchAd)
            SetupSlots();
        else
            Reveal(index);
    }));
}

void TrainingScreen::OnClaimReward(int index)
{
    const std::vector<model::TrainingJob>& jobs = TheGame().trainingManager.data().trainingJobs;
    if (index < 0 || index >= static_cast<int>(jobs.size()))
        return;
    TheGame().trainingManager.CompleteTraining(jobs[index].playerID, lifetime.Guard([this, index] {
        SetupTeam();
        // SetupSlots is not called here: it would overwrite the job that the reveal reads and hide
        // its container.
        Reveal(index);
    }));
}

// Plays the reveal in one slot and rebuilds them all when it ends, which is when the claimed slot
// takes on its new state.
void TrainingScreen::Reveal(int index)
{
    if (UITrainingScreenSlot* each = slots[index])
        each->Reveal(lifetime.Guard([this] { SetupSlots(); }));
}

}
