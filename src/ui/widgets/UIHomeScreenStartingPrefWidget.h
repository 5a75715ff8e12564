#pragma once

#include "ui/controls/UIBase.h"

namespace ui
{

/// Bat or bowl first, heads or tails: the club's match preferences. Changes stay on the card while it is open, and go
/// to the backend once, when it closes.
class UIHomeScreenStartingPrefWidget : public UIBase
{
public:
    using UIBase::UIBase;

    void OnStart() override;
    void OnEnter() override { UpdateIconState(); }

    void ToggleDisplay(bool isOn) { isOn ? EnableDisplay() : HideDisplay(); }
    void EnableDisplay();
    /// Sends a changed choice first, and closes when the backend has answered.
    void HideDisplay();
    void UpdateIconState();
    bool isOpen() const { return mEnabled; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void TrySyncUserData();
    void OnBattingToggle(bool isOn);
    void OnBowlingToggle(bool isOn);
    void OnHeadsToggle(bool isOn);
    void OnTailsToggle(bool isOn);
    void OnPreferencesUpdated();
    void Hide();

    scene::Toggle battingToggle{this, "battingToggle"};
    scene::Toggle bowlingToggle{this, "bowlingToggle"};
    scene::Toggle headsToggle{this, "headsToggle"};
    scene::Toggle tailsToggle{this, "tailsToggle"};
    scene::Node battingIcon{this, "battingIcon"};
    scene::Node bowlingIcon{this, "bowlingIcon"};
    scene::Toggle m_PreferencesWidgetToggle{this, "m_PreferencesWidgetToggle"};
    bool mIsBatting = true;
    bool mCoinHeads = false;
    bool mEnabled = false;
    /// While the card writes its own toggles, their changes are not the player's.
    bool mSettingToggles = false;
    bool mIsSending = false;
};

}
