#pragma once

#include "ui/controls/UIBase.h"

namespace ui
{

/// Base of the widgets that a help panel tells when it opens.
class TextHelpInfoScript : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    virtual void Setup() {}
};

/// A help panel that a button or a toggle opens, and that any later tap closes. Without an "openPanel" in its layout
/// it is the panel itself.
class TextHelpInfo : public UIBase
{
public:
    using UIBase::UIBase;

    void OnEnter() override;
    /// Opens or closes the panel.
    void SetActive(bool isOpen);
    void OnOpen() { SetActive(!mIsActive); }
    void SetInfoText(const std::string& text) const { m_InfoText.SetText(text); }
    void SetInfoTextLocalise(const std::string& textId) const;

    std::vector<TextHelpInfoScript*> scriptsToTrigger;
    bool autoClose = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void CloseAfterTap();

    scene::Button openButton{this, "openButton"};
    scene::Toggle openToggle{this, "openToggle"};
    scene::Node openPanel{this, "openPanel"};
    scene::Label m_InfoText{this, "infoText"};
    bool mIsActive = false;
    bool mJustOpened = false;
    bool mWasPointerReleased = false;
};

}
