/*
 * Opens and closes a help panel from a button, a toggle or a later tap, with one flag that the
 * panel and the toggle follow. A pointer release is merely noted when it happens, and a late step
 * of the frame decides whether it closes the panel.
 */
#include "ui/controls/TextHelpInfo.h"

#include "platform/scene/Window.h"
#include "ui/controls/Shell.h"

namespace ui
{

void TextHelpInfo::OnCreate()
{
    if (!openPanel)
        openPanel = node;
    SetActive(false);
    openButton.OnClick(lifetime, [this] { OnOpen(); });
    openToggle.OnValueChanged(lifetime, [this](bool isOn) {
        // SetActive updates the flag before it moves the toggle, so the change that it causes
        // itself ends here.
        if (isOn != mIsActive)
            SetActive(isOn);
    });
    scene::Window::instance().OnPointerReleased.Connect(lifetime,
                                                        [this] { mWasPointerReleased = node.activeInHierarchy(); });
    EveryLateFrame([this] { CloseAfterTap(); });
}

// A screen is made after its widgets, so this is the first moment at which it can be found.
void TextHelpInfo::OnEnable()
{
    mWasPointerReleased = false;
    if (auto* screen = node.GetBehaviourInParent<ScreenRoot>())
        screen->RegisterTextHelpInfo(*this);
}

void TextHelpInfo::OnDestroy()
{
    if (auto* screen = node.GetBehaviourInParent<ScreenRoot>())
        screen->UnRegisterTextHelpInfo(*this);
}

void TextHelpInfo::OnEnter()
{
    openToggle.SetIsOn(mIsActive);
}

void TextHelpInfo::SetActive(bool isOpen)
{
    mIsActive = isOpen;
    mJustOpened = isOpen;
    openPanel.SetActive(isOpen);
    openToggle.SetIsOn(isOpen);
    if (isOpen)
        for (TextHelpInfoScript* script : scriptsToTrigger)
            script->Setup();
}

void TextHelpInfo::SetInfoTextLocalise(const std::string& textId) const
{
    if (!textId.empty())
        m_InfoText.SetTextFromID(textId);
}

void TextHelpInfo::CloseAfterTap()
{
    // The release is used up whatever the other conditions say. The tap that opened the panel is
    // therefore spent here and can't close it a frame later.
    if (std::exchange(mWasPointerReleased, false) && autoClose && !mJustOpened)
        SetActive(false);
    mJustOpened = false;
}

}
