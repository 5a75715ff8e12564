/*
 * Edits a copy of the saved match preferences and settles it when the card closes. EnableDisplay
 * loads mIsBatting and mCoinHeads from the save, the four choice toggles change only those copies,
 * and HideDisplay passes them to TrySyncUserData. An unchanged choice closes the card at once; a
 * changed one is sent, and the card stays open until OnPreferencesUpdated calls Hide. Quitting
 * with the card open goes through the same TrySyncUserData.
 */
#include "ui/widgets/UIHomeScreenStartingPrefWidget.h"

#include "client/Client.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/SquadService.h"
#include "platform/device/Device.h"

namespace ui
{

namespace
{

game::Game& TheGame()
{
    return game::Game::instance();
}

// Falls back to default preferences when the save has no squad record or the record has no
// preferences, so callers need no null check.
model::SquadUserPreferences SavedPreferences()
{
    const auto& squad = TheGame().save().squadUserData;
    return squad && squad->preferences ? *squad->preferences : model::SquadUserPreferences{};
}

}

void UIHomeScreenStartingPrefWidget::OnCreate()
{
    battingToggle.OnValueChanged(lifetime, [this](bool isOn) { OnBattingToggle(isOn); });
    bowlingToggle.OnValueChanged(lifetime, [this](bool isOn) { OnBowlingToggle(isOn); });
    headsToggle.OnValueChanged(lifetime, [this](bool isOn) { OnHeadsToggle(isOn); });
    tailsToggle.OnValueChanged(lifetime, [this](bool isOn) { OnTailsToggle(isOn); });

    // A choice still open when the game quits is sent then, without waiting for the answer: the answer needs the
    // frame loop that a wait would stop. No frame follows the quit, so the queue of calls is let out at once.
    device::Device::instance().application.Quitting.Connect(lifetime, [this] {
        if (!mEnabled)
            return;
        TrySyncUserData();
        // mIsSending is set here only if a request is out, whether made just now or earlier; an
        // unchanged choice has nothing to flush.
        if (mIsSending && client::Client::exists())
            client::Client::instance().functions.ProcessQueuedCloudScriptRequests();
    });
}

void UIHomeScreenStartingPrefWidget::OnBattingToggle(bool isOn)
{
    // The toggle being switched off also reports a change, so only the one that turns on sets the
    // choice.
    if (!isOn || mSettingToggles)
        return;
    mIsBatting = true;
    UpdateIconState();
}

void UIHomeScreenStartingPrefWidget::OnBowlingToggle(bool isOn)
{
    if (!isOn || mSettingToggles)
        return;
    mIsBatting = false;
    UpdateIconState();
}

void UIHomeScreenStartingPrefWidget::OnHeadsToggle(bool isOn)
{
    if (isOn && !mSettingToggles)
        mCoinHeads = true;
}

void UIHomeScreenStartingPrefWidget::OnTailsToggle(bool isOn)
{
    if (isOn && !mSettingToggles)
        mCoinHeads = false;
}

void UIHomeScreenStartingPrefWidget::OnStart()
{
    m_PreferencesWidgetToggle.OnValueChanged(lifetime, [this](bool isOn) {
        if (!mSettingToggles)
            ToggleDisplay(isOn);
    });
}

void UIHomeScreenStartingPrefWidget::OnDestroy()
{
    mEnabled = false;
}

void UIHomeScreenStartingPrefWidget::UpdateIconState()
{
    if (!game::Game::isActive())
        return;
    // An open card shows the choice not yet sent; a closed one shows what is saved.
    const bool batting = mEnabled ? mIsBatting : SavedPreferences().startBatting;
    battingIcon.SetActive(batting);
    bowlingIcon.SetActive(!batting);
}

void UIHomeScreenStartingPrefWidget::EnableDisplay()
{
    if (!game::Game::isActive())
        return;
    const model::SquadUserPreferences saved = SavedPreferences();
    mIsBatting = saved.startBatting;
    mCoinHeads = saved.coinToss;
    // SetIsOn may raise the same change events as a tap, so the flag stays up until all four
    // toggles agree with the copies.
    mSettingToggles = true;
    battingToggle.SetIsOn(mIsBatting);
    bowlingToggle.SetIsOn(!mIsBatting);
    headsToggle.SetIsOn(mCoinHeads);
    tailsToggle.SetIsOn(!mCoinHeads);
    mSettingToggles = false;
    mEnabled = true;
    UpdateIconState();
}

void UIHomeScreenStartingPrefWidget::HideDisplay()
{
    if (mEnabled)
        TrySyncUserData();
    else
        Hide();
}

void UIHomeScreenStartingPrefWidget::TrySyncUserData()
{
    // A second close while a request is waiting must not send the choice again.
    if (!game::Game::isActive() || mIsSending)
        return;
    const model::SquadUserPreferences chosen{.startBatting = mIsBatting, .coinToss = mCoinHeads};
    if (chosen == SavedPreferences())
        return Hide();
    mIsSending = true;
    // The guard ties the answer to this widget's lifetime, since it may come after the widget has
    // gone.
    TheGame().squadService.RequestSetSquadPreferences(chosen, lifetime.Guard([this] { OnPreferencesUpdated(); }));
}

void UIHomeScreenStartingPrefWidget::OnPreferencesUpdated()
{
    mIsSending = false;
    Debug::Log("Squad Preferences Updated");
    Hide();
}

void UIHomeScreenStartingPrefWidget::Hide()
{
    // Cleared before UpdateIconState, which then reads the saved preference and not the card's
    // copy.
    mEnabled = false;
    // Without the flag, a change event from this toggle would run HideDisplay and come back into
    // Hide.
    mSettingToggles = true;
    m_PreferencesWidgetToggle.SetIsOn(false);
    mSettingToggles = false;
    UpdateIconState();
}

}
