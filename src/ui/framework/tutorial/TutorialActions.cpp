/*
 * Carries out the single actions of a tutorial step: opening a dialog, a mask or a pop-up, pausing
 * the match, and waiting. An action sets itself up in `OnStepEnter`, is asked through `Run`
 * whether the step may go on, and undoes its work in `OnStepExit`. A table of names turns JSON
 * into actions and back. Masks and pop-ups come either from the tutorial overlay's pool or from a
 * layout loaded for the occasion, and must be given back the same way. The actions reach the
 * interface, the game and the tutorial manager through global instances, and mostly check first
 * that these exist.
 */
#include "ui/framework/tutorial/TutorialActions.h"

#include "engine/playout/SimTimeManager.h"
#include "foundation/json/Serialise.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/states/GameStateManager.h"
#include "platform/core/FrameLoop.h"
#include "platform/scene/Window.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/tutorial/TutorialManager.h"
#include "ui/framework/tutorial/TutorialSceneManager.h"
#include "ui/framework/tutorial/UITutorialMask.h"
#include "ui/framework/tutorial/UITutorialPopup.h"

namespace ui
{

namespace
{

constexpr std::string_view kJoinLeagueDialog = "UIJoinLeagueDialogBox";

double GameTime()
{
    return FrameLoop::instance().frame().time;
}

/// Nothing is loading, no screen is changing and no dialog is shown, the loading dialog included.
bool IsInterfaceSettledWithoutDialogs()
{
    // Without an interface the answer is no, so an action that depends on it goes on waiting.
    if (!UIManager::exists())
        return false;
    const UIManager& manager = UIManager::instance();
    return manager.isReady() && !manager.isChangingScreen() && !manager.dialogBoxManager.IsShowingAnyDialog();
}

template <class T>
std::shared_ptr<ITutorialAction> Make(const Json& json, JsonRules rules)
{
    // Only a type with described fields reads the JSON. The others have no settings and are built
    // by default.
    if constexpr (Record<T>)
        return std::make_shared<T>(FromJson<T>(json, rules));
    else
        return std::make_shared<T>();
}

/// Its settings, or null for an action of another class.
template <class T>
Json Write(const ITutorialAction& action)
{
    const T* typed = dynamic_cast<const T*>(&action);
    if (!typed)
        return {};
    if constexpr (Record<T>)
        return ToJson(*typed);
    else
        return Json(Json::Object());
}

// Ties the name used in the data to the functions that read and write one class. Reading finds its
// row by name, writing by trying each row until one accepts the action.
struct ActionType
{
    std::string_view name;
    std::shared_ptr<ITutorialAction> (*make)(const Json&, JsonRules);
    Json (*write)(const ITutorialAction&);
};

template <class T>
constexpr ActionType TypeOf(std::string_view name)
{
    return {name, Make<T>, Write<T>};
}

// These names are what the JSON holds under "type", so changing one makes existing data fail to
// load. A new class needs a row here, or reading it throws and writing it gives null.
constexpr ActionType kActionTypes[] = {
    TypeOf<TutorialActionOpenDialogBox>("TutorialActionOpenDialogBox"),
    TypeOf<TutorialActionOpenMask>("TutorialActionOpenMask"),
    TypeOf<TutorialActionOpenPopup>("TutorialActionOpenPopup"),
    TypeOf<TutorialActionPauseMatch>("TutorialActionPauseMatch"),
    TypeOf<TutorialActionWaitDialogBoxClose>("TutorialActionWaitDialogBoxClose"),
    TypeOf<TutorialActionWaitTutorialEvent>("TutorialActionWaitTutorialEvent"),
};

/// The overlay's own pooled instance, or one made on the current screen.
template <class T>
T* TakeInstance(const std::string& layout, bool useTemplatePool)
{
    if (useTemplatePool)
    {
        TutorialSceneManager* overlay = TutorialSceneManager::instance();
        // A pooled instance has no substitute, so a missing overlay is an error. An instance made
        // on demand falls back to the window's canvas if there is no screen.
        if (!overlay)
            throw std::logic_error("[TutorialSceneManager] The tutorial overlay is not loaded");
        return overlay->CreateOrGetTemplateInstance<T>(layout, true);
    }
    const UIScreen* screen = UIManager::exists() ? UIManager::instance().currentScreen() : nullptr;
    const scene::Node parent = screen ? screen->node : scene::Window::instance().canvas();
    return scene::Attach<T>(scene::Window::instance().Load(layout, parent));
}

// Needs the same flag with which the instance was taken. A pooled one is only disabled and stays
// with the overlay, while a loaded one is destroyed. If the overlay has already gone, nothing is
// left to do.
void ReleaseInstance(const scene::Node& instance, bool useTemplatePool)
{
    if (!useTemplatePool)
        instance.Destroy();
    else if (TutorialSceneManager* overlay = TutorialSceneManager::instance())
        overlay->DisableInstance(instance);
}

}

std::shared_ptr<ITutorialAction> MakeTutorialAction(const Json& json, JsonRules rules)
{
    const std::string type = codec::ReadString(json["type"]);
    for (const ActionType& kind : kActionTypes)
        if (kind.name == type)
            return kind.make(json, rules);
    throw JsonError("No tutorial action is called " + type);
}

Json WriteTutorialAction(const ITutorialAction& action)
{
    for (const ActionType& kind : kActionTypes)
        if (Json json = kind.write(action); !json.IsNull())
        {
            json.Set("type", kind.name);
            return json;
        }
    return {};
}

// Opening a dialog

bool TutorialActionOpenDialogBox::Run(const TutorialData&, const TutorialStep&)
{
    // The dialog is opened once. Later calls report success without looking at the interface,
    // which the open dialog itself would make unsettled.
    if (mRunDialogBox)
        return true;
    if (!IsInterfaceSettledWithoutDialogs())
        return false;

    UIDialogBoxManager& dialogs = UIManager::instance().dialogBoxManager;
    // Null covers two cases: the dialog does not exist, or it is not an `ITutorialDialog`. Both
    // end in the warning, and the step still goes on, so the tutorial does not get stuck.
    auto* dialog = dialogs.HasDialog(kJoinLeagueDialog)
                       ? dynamic_cast<ITutorialDialog*>(dialogs.GetDialog(kJoinLeagueDialog))
                       : nullptr;
    if (dialog)
        dialog->Open(OnJoinLeagueDialogClose, false);
    else
        Debug::LogWarningFormat("[TutorialManager] - The step goes on without {}, which the game lacks",
                                kJoinLeagueDialog);
    mRunDialogBox = true;
    return true;
}

// First link of a chain: closing the dialog sets up the league, and its completion changes to the
// home screen. Both callbacks are static and hold no pointer to the action, so they may run after
// its step has ended.
void TutorialActionOpenDialogBox::OnJoinLeagueDialogClose()
{
    if (game::Game::isActive())
        game::Game::instance().leagueManager.SetupLeague(OnLeagueSetupComplete);
}

void TutorialActionOpenDialogBox::OnLeagueSetupComplete()
{
    // The league setup reports back through a callback, so the interface is checked again here.
    if (!UIManager::exists())
        return;
    UIManager::instance().ChangeScreen(game::Screen::HomeScreen, true, [](UIScreen&) {
        UIDialogBoxManager& dialogs = UIManager::instance().dialogBoxManager;
        // Looked up by name again instead of being captured, as the dialog may have gone in the
        // meantime.
        if (UIDialogBox* dialog = dialogs.HasDialog(kJoinLeagueDialog) ? dialogs.GetDialog(kJoinLeagueDialog) : nullptr)
            dialog->Hide();
    });
}

// The mask

void TutorialActionOpenMask::OnStepEnter(const TutorialData& tutorial, const TutorialStep& step)
{
    // The data enter the step before the mask receives this action, so the mask finds them
    // prepared.
    for (TutorialMaskData& data : masksData)
        data.OnStepEnter(tutorial, step);
    mMaskInstance = useTemplatePool ? TakeInstance<UITutorialMask>(maskTemplate, true) : CreateInstance();
    if (UITutorialMask* mask = mMaskInstance.get())
        mask->OnTutorialStepEnter(*this);
}

UITutorialMask* TutorialActionOpenMask::CreateInstance() const
{
    return TakeInstance<UITutorialMask>(maskTemplate, false);
}

bool TutorialActionOpenMask::Run(const TutorialData&, const TutorialStep&)
{
    // The mask is updated on every call, even once the action is complete, for as long as its
    // instance exists.
    if (UITutorialMask* mask = mMaskInstance.get())
        mask->OnUpdate();
    if (mIsComplete)
        return mIsCompleteResult;
    // Each highlight must be complete: with two of three done, the step waits. An empty list has
    // nothing to wait for and completes on the first call.
    if (std::ranges::any_of(masksData, [](const TutorialMaskData& data) { return !data.IsComplete(); }))
        return false;
    mIsComplete = mIsCompleteResult = true;
    return true;
}

void TutorialActionOpenMask::OnStepExit(const TutorialData&, const TutorialStep&)
{
    for (TutorialMaskData& data : masksData)
        data.OnStepExit();
    // The handle is emptied before the mask is told, so this action no longer refers to an
    // instance that is about to be destroyed or returned to the pool.
    UITutorialMask* mask = std::exchange(mMaskInstance, {}).get();
    if (!mask)
        return;
    mask->OnTutorialStepExit();
    ReleaseInstance(mask->node, useTemplatePool);
}

// The pop-up

void TutorialActionOpenPopup::OnStepEnter(const TutorialData&, const TutorialStep& step)
{
    mPopupInstance = TakeInstance<UITutorialPopup>(popupTemplate, useTemplatePool);
    if (UITutorialPopup* popup = mPopupInstance.get())
    {
        popup->OnTutorialStepEnter(*this);
        // The coach's words never hide what the step highlights.
        std::vector<scene::Node> targets;
        // Reads the targets from the settings of the step's mask actions, not from their
        // instances, so it does not matter whether those masks have been created yet. Targets that
        // cannot be found now are left out.
        for (const auto& action : step.actions)
            if (const auto* mask = dynamic_cast<const TutorialActionOpenMask*>(action.get()))
                for (const TutorialMaskData& highlight : mask->masksData)
                    if (const scene::Node target = highlight.targetPath.TryGetComponent(step.sceneName))
                        targets.push_back(target);
        popup->KeepClearOf(targets);
    }
    // With no button, no tap and no manual trigger, nothing would ever complete the pop-up, so it
    // does not hold up the step. It stays on screen until the step is left.
    if (!buttonActive && !tapContinue && !waitForNextStepManualTrigger)
        mIsComplete = true;
}

void TutorialActionOpenPopup::MarkComplete(bool force)
{
    using enum TutorialActionOpenPopupContinueType;
    // The flag is set before the event is sent, so a call that comes back here from a handler does
    // not send it twice. It is cleared only when the step is left.
    if (!std::exchange(mTriggeredContinueEvent, true))
    {
        switch (continueType)
        {
        case TriggerTutorialEvent:
            if (TutorialManager::exists())
                TutorialManager::instance().QueueTutorialEvent(tutorialEventTypeName);
            break;
        case StateOnContinueButtonAndContinueNextStep:
            if (game::Game::isActive())
                game::Game::instance().gameStateManager.OnContinueButton();
            break;
        case ScreenOnContinueButtonAndContinueNextStep:
            if (UIManager::exists())
                UIManager::instance().OnContinueButton();
            break;
        case ContinueNextStep:
            break;
        }
    }
    // A pop-up that triggers an event does not complete by itself. A first call without `force`
    // queues the event and leaves it open; a later one with `force` completes it and queues
    // nothing more.
    if (continueType != TriggerTutorialEvent || force)
        mIsComplete = true;
}

void TutorialActionOpenPopup::OnStepExit(const TutorialData&, const TutorialStep&)
{
    if (UITutorialPopup* popup = std::exchange(mPopupInstance, {}).get())
    {
        popup->OnTutorialStepExit();
        ReleaseInstance(popup->node, useTemplatePool);
    }
    // The action object outlives the step, so both flags are reset for the next time the step is
    // entered.
    mIsComplete = false;
    mTriggeredContinueEvent = false;
}

// Pausing the match

void TutorialActionPauseMatch::OnStepEnter(const TutorialData&, const TutorialStep&)
{
    // The two settings are independent: one step can pause the match and a later one release it.
    // Without a match clock both do nothing.
    if (pauseOnStepEnter && TutorialManager::exists() && TutorialManager::instance().matchClock)
        TutorialManager::instance().matchClock->Pause(engine::SimTimeManager::PauseSource::Tutorial);
}

void TutorialActionPauseMatch::OnStepExit(const TutorialData&, const TutorialStep&)
{
    if (unpauseOnStepExit && TutorialManager::exists() && TutorialManager::instance().matchClock)
        TutorialManager::instance().matchClock->UnPause(engine::SimTimeManager::PauseSource::Tutorial);
}

// Waiting

bool TutorialActionWaitDialogBoxClose::Run(const TutorialData&, const TutorialStep&)
{
    // Looks only at the present moment. If no dialog is open when the step begins, it does not
    // wait for one to appear.
    return IsInterfaceSettledWithoutDialogs();
}

void TutorialActionWaitTutorialEvent::OnStepEnter(const TutorialData&, const TutorialStep&)
{
    // Taken before the listener is registered, because the handler measures `delaySec` from it.
    mTimeOnEnter = GameTime();
    if (TutorialManager::exists())
        TutorialManager::instance().RegisterTutorialEventListener(
            this, lifetime.Guard([this](const TutorialEvent& event) { OnTutorialEvent(event); }));
}

void TutorialActionWaitTutorialEvent::OnTutorialEvent(const TutorialEvent& event)
{
    const double now = GameTime();
    // An event that comes too early is dropped, not kept for later. For a step entered at 10 with
    // `delaySec` 2, one at 11.5 is ignored and one at 12.5 accepted. After the first accepted
    // event, further ones do not move the exit time.
    if (now < mTimeOnEnter + delaySec || mEventListened || event.tutorialEventTypeName != tutorialEventTypeName)
        return;
    mEventListened = true;
    // With `delayAfterTriggerSec` 1, an event accepted at 12.5 lets `Run` succeed from 13.5 on.
    mTimeToExit = now + delayAfterTriggerSec;
}

bool TutorialActionWaitTutorialEvent::Run(const TutorialData&, const TutorialStep&)
{
    return mTimeToExit >= 0 && GameTime() >= mTimeToExit && mEventListened;
}

void TutorialActionWaitTutorialEvent::OnStepExit(const TutorialData&, const TutorialStep&)
{
    if (TutorialManager::exists())
        TutorialManager::instance().UnregisterTutorialEventListener(this);
}

}
