#pragma once

#include "ui/framework/tutorial/TutorialData.h"
#include "ui/framework/tutorial/TutorialMaskData.h"

#include <string>

inline namespace foundation
{
class Json;
enum class JsonRules;
}

namespace ui
{

class UITutorialMask;
class UITutorialPopup;

// The actions of a step. Each belongs to the loaded tutorials and lives as long as they do, so what it has noted
// without resetting it on entry carries over to a step that is entered again before a reload.

/// The action of a stored entry, made from its "type". Throws `JsonError` for an unknown type.
std::shared_ptr<ITutorialAction> MakeTutorialAction(const Json& json, JsonRules rules);
/// Its settings and its "type".
Json WriteTutorialAction(const ITutorialAction& action);

/// A dialog that a step can open, such as the invitation to join a league. `onClose` runs when the player closes it.
class ITutorialDialog
{
public:
    virtual ~ITutorialDialog() = default;
    virtual void Open(std::function<void()> onClose, bool hideOnClose) = 0;
};

/// Opens a dialog once the interface is settled, and goes on without waiting for it to close.
class TutorialActionOpenDialogBox final : public ITutorialAction
{
public:
    NESTED_ENUM(DialogBoxType, JoinLeague);

    void OnStepEnter(const TutorialData&, const TutorialStep&) override {}
    void OnStepExit(const TutorialData&, const TutorialStep&) override {}
    bool Run(const TutorialData& tutorial, const TutorialStep& step) override;

    DialogBoxType targetDialogBox = DialogBoxType::JoinLeague;

    RECORD(TutorialActionOpenDialogBox, targetDialogBox);

private:
    static void OnJoinLeagueDialogClose();
    static void OnLeagueSetupComplete();

    bool mRunDialogBox = false;
};

/// Highlights targets of the screen, and waits until the player has pressed each that takes a press.
class TutorialActionOpenMask final : public ITutorialAction
{
public:
    void OnStepEnter(const TutorialData& tutorial, const TutorialStep& step) override;
    void OnStepExit(const TutorialData& tutorial, const TutorialStep& step) override;
    bool Run(const TutorialData& tutorial, const TutorialStep& step) override;

    /// The overlay's layout.
    std::string maskTemplate = "UITutorialMask";
    /// Kept in the overlay between uses, rather than made on the screen and destroyed.
    bool useTemplatePool = true;
    /// By index, for the mask's highlights.
    std::vector<TutorialMaskData> masksData;

    RECORD(TutorialActionOpenMask, maskTemplate, useTemplatePool, masksData);

private:
    UITutorialMask* CreateInstance() const;

    TutorialHeld<UITutorialMask> mMaskInstance;
    bool mIsComplete = false;
    bool mIsCompleteResult = false;
};

ENUM(TutorialActionOpenPopupContinueType, ContinueNextStep, ScreenOnContinueButtonAndContinueNextStep,
     StateOnContinueButtonAndContinueNextStep, TriggerTutorialEvent);

/// Shows the coach's pop-up until the player continues.
class TutorialActionOpenPopup final : public ITutorialAction
{
public:
    void OnStepEnter(const TutorialData& tutorial, const TutorialStep& step) override;
    void OnStepExit(const TutorialData& tutorial, const TutorialStep& step) override;
    bool Run(const TutorialData&, const TutorialStep&) override { return mIsComplete; }
    /// The player has continued. A pop-up that raises an event instead stays until it is forced.
    void MarkComplete(bool force);
    bool IsRectTransformsDataValid() const { return !rectTransformsData.empty(); }

    std::string popupTemplate = "UITutorialPopup";
    bool useTemplatePool = true;
    std::string headerLocalisationID = "KVO_Header_Localisation_ID_Replace";
    std::string bodyLocalisationID = "KVO_Body_Localisation_ID_Replace";
    bool swapSprites = false;
    /// Image keys, by index.
    std::vector<std::string> sprites;
    bool hasHeader = true;
    bool tapContinue = true;
    bool buttonActive = false;
    /// Nothing behind the pop-up takes a press.
    bool backgroundBlocker = true;
    /// Keeps a pop-up that offers no way on until the step is ended from elsewhere.
    bool waitForNextStepManualTrigger = false;
    TutorialActionOpenPopupContinueType continueType = TutorialActionOpenPopupContinueType::ContinueNextStep;
    std::vector<TutorialRectTransformData> rectTransformsData;
    /// Raised on continuing, for `TriggerTutorialEvent`.
    std::string tutorialEventTypeName;

    RECORD(TutorialActionOpenPopup, popupTemplate, useTemplatePool, headerLocalisationID, bodyLocalisationID,
           swapSprites, sprites, hasHeader, tapContinue, buttonActive, backgroundBlocker, waitForNextStepManualTrigger,
           continueType, rectTransformsData, tutorialEventTypeName);

private:
    TutorialHeld<UITutorialPopup> mPopupInstance;
    bool mIsComplete = false;
    bool mTriggeredContinueEvent = false;
};

/// Holds the match's clock for as long as the step runs.
class TutorialActionPauseMatch final : public ITutorialAction
{
public:
    void OnStepEnter(const TutorialData&, const TutorialStep&) override;
    void OnStepExit(const TutorialData&, const TutorialStep&) override;
    bool Run(const TutorialData&, const TutorialStep&) override { return true; }

    bool pauseOnStepEnter = true;
    bool unpauseOnStepExit = true;

    RECORD(TutorialActionPauseMatch, pauseOnStepEnter, unpauseOnStepExit);
};

/// Waits until the interface is settled and no dialog is shown.
class TutorialActionWaitDialogBoxClose final : public ITutorialAction
{
public:
    void OnStepEnter(const TutorialData&, const TutorialStep&) override {}
    void OnStepExit(const TutorialData&, const TutorialStep&) override {}
    bool Run(const TutorialData&, const TutorialStep&) override;
};

/// Waits for a tutorial event of its name.
class TutorialActionWaitTutorialEvent : public ITutorialAction
{
public:
    void OnStepEnter(const TutorialData&, const TutorialStep&) override;
    void OnStepExit(const TutorialData&, const TutorialStep&) override;
    bool Run(const TutorialData&, const TutorialStep&) override;
    virtual void OnTutorialEvent(const TutorialEvent& event);

    std::string tutorialEventTypeName;
    /// An event that comes sooner after the step's start is not heard.
    float delaySec = 0;
    /// How long after the event the action is done.
    float delayAfterTriggerSec = 0;

    RECORD(TutorialActionWaitTutorialEvent, tutorialEventTypeName, delaySec, delayAfterTriggerSec);

private:
    double mTimeOnEnter = 0;
    double mTimeToExit = -1;
    /// Never reset.
    bool mEventListened = false;
};

}
