/*
 * Holds the common rule for when a settings panel is visible, and the panels for audio, camera,
 * vibration, graphics, language, notifications and version. Each panel hands its list of allowed
 * game states to OptionsPanelWidget, whose Setup compares it with the current state; the panel's
 * own Setup then loads the stored values into its controls. Changes are written as the player
 * makes them, except for graphics quality, which is only noted until ApplyIfChanged is called.
 */
#include "ui/settings/OptionsPanels.h"

#include "app/App.h"
#include "foundation/text/GameLanguage.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/ports/DialogRequests.h"
#include "game/states/GameStateManager.h"
#include "platform/core/Platform.h"
#include "platform/core/Version.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/HapticManager.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "presentation/graphics/UIFlags.h"
#include "presentation/match/cameras/OrbitCamera.h"
#include "services/Services.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"

#include <algorithm>
#include <array>

namespace ui
{

namespace
{

using State = model::GameStateType;
using presentation::AudioManager;
using presentation::GraphicsQualityManager;

// Counted in frames, not time: at 60 frames a second the wait is half a second, at 30 a full one.
constexpr int kApplyDelayFrames = 30;
constexpr int kMaxVibrationLevel = 3;
// One text for each level from 0 to kMaxVibrationLevel, looked up by the level itself. Raising the
// maximum needs another text here, or UpdateUI would read past the end.
constexpr std::array<std::string_view, 4> kVibrationLevelTexts{"KVO_Settings_5", "KVO_Settings_6", "KVO_Settings_7",
                                                               "KVO_Settings_8"};
constexpr std::string_view kVersionText = "KVO_C_Loc_3088";

bool IsOn(std::string_view preference)
{
    // A preference that was never saved reads as 1, so sound starts switched on. Any stored value
    // other than 1 counts as off.
    return Platform::instance().preferences.GetInt(preference, 1) == 1;
}

// The handler keeps the string_view rather than a copy, so the text behind the preference name
// must outlive it. A constant does; a temporary string would not.
void BindAudioToggle(const Lifetime& owner, const scene::Toggle& toggle, presentation::AudioType type,
                     std::string_view preference)
{
    toggle.OnValueChanged(owner, [type, preference](bool isOn) {
        // Without an audio manager the sound can't be changed now, but the choice is still saved
        // below.
        if (AudioManager::exists())
        {
            if (isOn)
                AudioManager::instance().UnMute(type);
            else
                AudioManager::instance().Mute(type);
        }
        Platform::instance().preferences.SetInt(preference, isOn ? 1 : 0);
    });
}

}

const std::vector<State> OptionsPanelWidget::kAnywhere{State::FrontendState,   State::MatchSimulationState,
                                                       State::QuickMatchState, State::NewGameState,
                                                       State::EndSeasonState,  State::PostMatchCompetitionState};
const std::vector<State> OptionsPanelWidget::kFrontEnd{State::FrontendState};

// Decides visibility afresh at each call, both ways, so a derived panel that hides itself for a
// further reason must do so after calling this. Without a game there is no state to compare and
// the panel is hidden.
void OptionsPanelWidget::Setup()
{
    if (!game::Game::exists())
        return SetActive(false);
    const State current = game::Game::instance().gameStateManager.GetState();
    SetActive(std::ranges::find(showOptionInState, current) != showOptionInState.end());
}

// UIAudioPanelWidget

UIAudioPanelWidget::UIAudioPanelWidget(scene::Node element) : OptionsPanelWidget(std::move(element), kAnywhere) {}

void UIAudioPanelWidget::OnCreate()
{
    BindAudioToggle(lifetime, musicToggle, presentation::AudioType::Music, AudioManager::PREF_AUDIO_MUSIC);
    BindAudioToggle(lifetime, sfxToggle, presentation::AudioType::Sfx, AudioManager::PREF_AUDIO_SFX);
}

void UIAudioPanelWidget::Setup()
{
    OptionsPanelWidget::Setup();
    // If this flips the toggle, the handler bound in OnCreate runs and saves the same choice
    // again, which leaves the setting as it was.
    musicToggle.SetIsOn(IsOn(AudioManager::PREF_AUDIO_MUSIC));
    sfxToggle.SetIsOn(IsOn(AudioManager::PREF_AUDIO_SFX));
}

// UICameraPanelWidget

UICameraPanelWidget::UICameraPanelWidget(scene::Node element) : OptionsPanelWidget(std::move(element), kAnywhere) {}

void UICameraPanelWidget::OnCreate()
{
    autoRotationToggle.OnValueChanged(lifetime, [](bool isOn) {
        Platform::instance().preferences.SetInt(presentation::OrbitCamera::PREF_CAMERA_AUTOROTATION, isOn ? 1 : 0);
    });
}

void UICameraPanelWidget::Setup()
{
    OptionsPanelWidget::Setup();
    // Unlike the audio settings, auto-rotation is off until the player turns it on, because a
    // missing preference reads as 0.
    autoRotationToggle.SetIsOn(
        Platform::instance().preferences.GetInt(presentation::OrbitCamera::PREF_CAMERA_AUTOROTATION, 0) == 1);
}

// UIVibrationPanelWidget

UIVibrationPanelWidget::UIVibrationPanelWidget(scene::Node element) : OptionsPanelWidget(std::move(element), kAnywhere)
{
    increaseButton.OnClick(lifetime, [this] { Change(+1); });
    decreaseButton.OnClick(lifetime, [this] { Change(-1); });
}

void UIVibrationPanelWidget::Setup()
{
    OptionsPanelWidget::Setup();
    // A missing preference gives level 2. The stored number is clamped because UpdateUI uses it as
    // an index: a stored 7 becomes 3, and a negative one 0.
    mVibrationLevel =
        std::clamp(Platform::instance().preferences.GetInt(presentation::HapticManager::kVibrationPreference, 2), 0,
                   kMaxVibrationLevel);
    UpdateUI();
}

void UIVibrationPanelWidget::Change(int step)
{
    // At either end the step has no effect: level 3 plus one stays 3.
    mVibrationLevel = std::clamp(mVibrationLevel + step, 0, kMaxVibrationLevel);
    presentation::HapticManager::SetVibrationLevel(mVibrationLevel);
    // The sample vibration comes after the new level is set, so that the player feels the strength
    // just chosen.
    presentation::HapticManager::Vibrate(presentation::HapticManager::MMVibration::Medium);
    UpdateUI();
}

void UIVibrationPanelWidget::UpdateUI()
{
    int index = 0;
    // The comparison includes the level itself, so level 0 lights one counter and level 2 lights
    // three.
    for (const scene::Node& counter : counterContainers)
        counter.SetActive(index++ <= mVibrationLevel);
    levelLabel.SetText(Localisation::Localise(kVibrationLevelTexts[mVibrationLevel]));
}

// UIGraphicsPanelWidget

UIGraphicsPanelWidget::UIGraphicsPanelWidget(scene::Node element)
    : OptionsPanelWidget(std::move(element), kAnywhere),
      benchMarkedQuality(static_cast<int>(GraphicsQualityManager::Level::VeryHigh))
{}

void UIGraphicsPanelWidget::OnCreate()
{
    int index = 0;
    for (const scene::Toggle& toggle : qualityToggles)
    {
        // The index is captured by value, giving each toggle its own number; by reference, the
        // handlers would share a variable that ends with the loop.
        toggle.OnValueChanged(lifetime, [this, index](bool isOn) { OnToggleChange(isOn, index); });
        ++index;
    }
}

void UIGraphicsPanelWidget::Setup()
{
    OptionsPanelWidget::Setup();
    const int current = GraphicsQualityManager::exists()
                            ? static_cast<int>(GraphicsQualityManager::instance().currentQuality())
                            : static_cast<int>(GraphicsQualityManager::Level::Medium);
    mCurrentQualityIndex = current;
    // There may be fewer toggles than quality levels; a level without one leaves the toggles as
    // they are.
    if (current < qualityToggles.size())
        qualityToggles[current].SetIsOn(true);
    // A level equal to benchMarkedQuality brings no warning, only one above it.
    selectedQualityWarningContainer.SetActive(benchMarkedQuality < current);
    // This must come last. Switching the toggle on above can run OnToggleChange, which marks a
    // change whenever no quality manager exists, though the player has chosen nothing.
    mIsQualityChanged = false;
}

void UIGraphicsPanelWidget::OnToggleChange(bool isOn, int index)
{
    // Moving from one level to another can report the old toggle going off too; only the new one
    // matters.
    if (!isOn)
        return;
    selectedQualityWarningContainer.SetActive(benchMarkedQuality < index);
    mCurrentQualityIndex = index;
    // The choice is compared with the level in force, not with the previous choice. With level 1
    // in force, picking 3 marks a change and going back to 1 clears it.
    mIsQualityChanged = !GraphicsQualityManager::exists() ||
                        index != static_cast<int>(GraphicsQualityManager::instance().currentQuality());
}

// Returns true when applying has been started, not when it is finished, as Apply runs on over
// later frames. The mark is cleared first, so a second call without a new choice returns false.
bool UIGraphicsPanelWidget::ApplyIfChanged()
{
    if (!mIsQualityChanged)
        return false;
    mIsQualityChanged = false;
    // An earlier change still waiting out its frames is dropped, so only the latest choice is
    // applied.
    mApplying.StopAll();
    mApplyingHandle = mApplying.Start(Apply(mCurrentQualityIndex));
    return true;
}

// Takes the level by value, so toggles changed during the wait do not affect it. The loading
// dialog is shown first and the wait gives it frames to appear before ApplyQuality is called. This
// routine hides the dialog itself only when there is no manager to apply the level.
Routine UIGraphicsPanelWidget::Apply(int level)
{
    UILoadingDialogBox::ShowDialog();
    for (int frame = 0; frame < kApplyDelayFrames; ++frame)
        co_await NextFrame();
    if (GraphicsQualityManager::exists())
        GraphicsQualityManager::instance().ApplyQuality(static_cast<GraphicsQualityManager::Level>(level), true);
    else
        UILoadingDialogBox::HideDialog();
}

// UILanguagePanelWidget

UILanguagePanelWidget::UILanguagePanelWidget(scene::Node element) : OptionsPanelWidget(std::move(element), kFrontEnd)
{
    changeLanguageButton.OnClick(lifetime, [] { UIManager::instance().dialogBoxManager.Show(game::LanguageSelect{}); });
    nationalityButton.OnClick(lifetime, [this] {
        // The dialog may finish after this panel is gone, hence the guard. The value it passes is
        // not used: UpdateFlag reads the nationality flag from the player's profile.
        UIManager::instance().dialogBoxManager.Show(
            game::NationalitySelect{.onComplete = lifetime.Guard([this](int) { UpdateFlag(); })});
    });
}

void UILanguagePanelWidget::Setup()
{
    OptionsPanelWidget::Setup();
    UpdateUI();
}

void UILanguagePanelWidget::UpdateUI()
{
    const GameLanguage language = Localisation::currentLanguage();
    languageLabel.SetText(Localisation::GetLanguageLocalisation(language));
    languageFlag.SetSprite(presentation::UIFlags::GetFlagForLanguage(language));
    UpdateFlag();
}

void UILanguagePanelWidget::UpdateFlag()
{
    // Until there is a profile the image keeps the flag it had.
    if (const auto& profile = app::App::instance().client.playfabAccountManager.playerProfile)
        flag.SetSprite(presentation::Art::Flag(profile.get()));
}

// UINotificationPanelWidget

UINotificationPanelWidget::UINotificationPanelWidget(scene::Node element)
    : OptionsPanelWidget(std::move(element), kAnywhere)
{}

void UINotificationPanelWidget::OnCreate()
{
    notificationsToggle.OnValueChanged(lifetime, [](bool isOn) {
        services::Services::instance().notifications.SetNotificationEnabled(
            isOn, services::AppNotifications::NotificationEnableSource::OptionScreen);
    });
}

void UINotificationPanelWidget::Setup()
{
    OptionsPanelWidget::Setup();
    // The service holds this setting, so the toggle is read back from it and not from a
    // preference.
    notificationsToggle.SetIsOn(services::Services::instance().notifications.IsEnabled());
}

// UIGameInfoPanelWidget

UIGameInfoPanelWidget::UIGameInfoPanelWidget(scene::Node element) : OptionsPanelWidget(std::move(element), kAnywhere) {}

void UIGameInfoPanelWidget::Setup()
{
    OptionsPanelWidget::Setup();
    clientVersionLabel.SetText(VersionLine(ApplicationVersion(), SourceRevision()));
}

// Nothing is put between the localised text and the version, so any space must be part of the
// text. Version 1.4 with revision abc ends in "1.4:Rabc"; with an empty revision it ends in "1.4".
std::string UIGameInfoPanelWidget::VersionLine(std::string_view version, std::string_view revision)
{
    std::string line = Localisation::Localise(kVersionText) + std::string(version);
    if (!revision.empty())
        line += ":R" + std::string(revision);
    return line;
}

}
