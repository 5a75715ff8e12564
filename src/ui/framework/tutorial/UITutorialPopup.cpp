/*
 * Fills the tutorial's popup from an action and turns a press of a continue button into that
 * action's completion. Entry takes hold of the action and renews the listeners, and exit lets go
 * of both, so a press after exit completes nothing. Choosing the panel's place is a separate call,
 * which measures the panel as it then stands.
 */
#include "ui/framework/tutorial/UITutorialPopup.h"

#include "foundation/text/Localisation.h"
#include "platform/core/FrameLoop.h"
#include "presentation/graphics/UIColors.h"
#include "ui/framework/tutorial/TutorialActions.h"

#include <algorithm>

namespace ui
{

namespace
{

constexpr double kContinueGuardSeconds = 0.5;

double GameTime()
{
    return FrameLoop::instance().frame().time;
}

/// A text of the sheet follows changes of language; the stand-in ids of a step that is yet to be written do not.
void ShowText(const scene::Label& label, const std::string& textId)
{
    if (Localisation::HasID(std::string_view(textId)))
        label.SetTextFromID(textId);
    else
        label.SetText(Localisation::Localise(std::string_view(textId)));
}

}

void UITutorialPopup::OnCreate()
{
    // The coach speaks, unless a step shows another picture.
    swappableImages[0].SetSprite(presentation::UIColors::instance().tutorialProfile);
}

void UITutorialPopup::OnTutorialStepEnter(TutorialActionOpenPopup& action)
{
    mAction = &action;
    mTimeOnEnter = GameTime();
    if (action.IsRectTransformsDataValid())
        TutorialGameUtility::LoadRectTransformsData(action.rectTransformsData, editableRectTransforms);
    if (action.swapSprites)
        TutorialGameUtility::LoadSwappableSprites(action.sprites, swappableImages);
    // Without a header the label keeps its old text, which the hidden container below keeps out of
    // sight.
    if (action.hasHeader)
        ShowText(headerLabel, action.headerLocalisationID);
    ShowText(bodyLabel, action.bodyLocalisationID);

    header.SetActive(action.hasHeader);
    tapToContinue.SetActive(action.tapContinue);
    buttonActive.SetActive(action.buttonActive);
    anyTapOrButtonActive.SetActive(action.tapContinue || action.buttonActive);
    backgroundBlockers.SetActive(action.backgroundBlocker);

    mListening.Renew();
    for (const scene::Button& button : continueButtons)
        button.OnClick(mListening, [this] { OnContinueButton(); });
}

void UITutorialPopup::KeepClearOf(const std::vector<scene::Node>& targets) const
{
    // Cleared before measuring, so that the panel is judged at its usual place. Measured at the
    // top, it could seem clear of a target that it would cover once moved back.
    node.Set("placedAtTop", false);
    const scene::Rect panel = editableRectTransforms[0].canvasRect();
    const bool covers = std::ranges::any_of(targets, [&](const scene::Node& target) {
        const scene::Rect rect = target.canvasRect();
        // The comparisons are strict, so touching edges do not count: a panel from 100 to 150 does
        // not cover a target that starts at 150. A hidden target never counts.
        return target.activeInHierarchy() && rect.y < panel.y + panel.height && panel.y < rect.y + rect.height &&
               rect.x < panel.x + panel.width && panel.x < rect.x + rect.width;
    });
    node.Set("placedAtTop", covers);
}

void UITutorialPopup::OnTutorialStepExit()
{
    mListening.Renew();
    mAction = {};
}

void UITutorialPopup::OnContinueButton()
{
    // With a step entered at 10.0, a press at 10.4 is ignored and one at 10.5 counts.
    if (TutorialActionOpenPopup* action = mAction.get(); action && GameTime() >= mTimeOnEnter + kContinueGuardSeconds)
        action->MarkComplete(false);
}

}
