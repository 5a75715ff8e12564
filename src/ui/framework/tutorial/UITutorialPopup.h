#pragma once

#include "platform/scene/Elements.h"
#include "ui/framework/tutorial/TutorialData.h"

namespace ui
{

class TutorialActionOpenPopup;

/// The coach's word: a header and a text, which the player continues from with a tap anywhere or with a button.
class UITutorialPopup : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    virtual void OnTutorialStepEnter(TutorialActionOpenPopup& action);
    virtual void OnTutorialStepExit();
    /// Moves the panel off whatever of these it would cover.
    void KeepClearOf(const std::vector<scene::Node>& targets) const;
    /// A press within half a second of the step's start is taken for one meant for the screen before.
    virtual void OnContinueButton();

private:
    void OnCreate() override;

    scene::Many<scene::Node> editableRectTransforms{this, "editableRect"};
    scene::Many<scene::Image> swappableImages{this, "swappableImage"};
    scene::Label headerLabel{this, "headerLabel"};
    scene::Label bodyLabel{this, "bodyLabel"};
    scene::Many<scene::Button> continueButtons{this, "continueButton"};
    scene::Node header{this, "header"};
    scene::Node tapToContinue{this, "tapToContinue"};
    scene::Node buttonActive{this, "buttonActive"};
    scene::Node anyTapOrButtonActive{this, "anyTapOrButtonActive"};
    scene::Node backgroundBlockers{this, "backgroundBlocker"};

    TutorialHeld<TutorialActionOpenPopup> mAction;
    double mTimeOnEnter = 0;
    /// Renewed on every entry and exit, so that each continue button holds one listener.
    Lifetime mListening;
};

}
