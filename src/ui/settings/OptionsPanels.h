#pragma once

#include "model/save/GameStateUserData.h"
#include "platform/core/Routine.h"
#include "platform/scene/Elements.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui
{

/// One panel of the settings, shown only in the game states that it lists and only while a game exists. `Setup`
/// runs at every entry of the settings and reads the stored values into the panel; an override calls this one first
/// and goes on with its own set-up whether the panel is shown or not.
class OptionsPanelWidget : public scene::Behaviour
{
public:
    using State = model::GameStateType;

    OptionsPanelWidget(scene::Node element, std::vector<State> states)
        : Behaviour(std::move(element)), showOptionInState(std::move(states))
    {}

    virtual void Setup();

    std::vector<State> showOptionInState;

protected:
    /// Wherever the top bar offers the settings.
    static const std::vector<State> kAnywhere;
    /// Between matches only.
    static const std::vector<State> kFrontEnd;
};

/// The music and the sound effects, each switched on or off and kept on the device.
class UIAudioPanelWidget : public OptionsPanelWidget
{
public:
    explicit UIAudioPanelWidget(scene::Node element);

    void Setup() override;

private:
    void OnCreate() override;

    scene::Toggle musicToggle{this, "musicToggle"};
    scene::Toggle sfxToggle{this, "sfxToggle"};
};

/// Whether the match camera turns round the ground by itself.
class UICameraPanelWidget : public OptionsPanelWidget
{
public:
    explicit UICameraPanelWidget(scene::Node element);

    void Setup() override;

private:
    void OnCreate() override;

    scene::Toggle autoRotationToggle{this, "autoRotationToggle"};
};

/// How strongly the phone vibrates, from off to high, one step at a time.
class UIVibrationPanelWidget : public OptionsPanelWidget
{
public:
    explicit UIVibrationPanelWidget(scene::Node element);

    void Setup() override;
    int level() const { return mVibrationLevel; }

private:
    void Change(int step);
    void UpdateUI();

    scene::Button increaseButton{this, "increaseButton"};
    scene::Button decreaseButton{this, "decreaseButton"};
    scene::Many<scene::Node> counterContainers{this, "counterContainer"};
    scene::Label levelLabel{this, "levelLabel"};
    int mVibrationLevel = 2;
};

/// The graphics quality. A choice is only recorded here; the settings apply it as they are left.
class UIGraphicsPanelWidget : public OptionsPanelWidget
{
public:
    explicit UIGraphicsPanelWidget(scene::Node element);

    void Setup() override;
    /// Starts applying the chosen level when it differs from the one in force, and says whether it did.
    bool ApplyIfChanged();
    int chosenLevel() const { return mCurrentQualityIndex; }
    /// From the back key that starts applying a level until the level is in force.
    bool IsApplying() const { return mApplyingHandle.IsRunning(); }

    /// The highest level that this device draws smoothly: a choice above it shows a warning.
    int benchMarkedQuality;

private:
    void OnCreate() override;
    void OnToggleChange(bool isOn, int index);
    Routine Apply(int level);

    scene::Many<scene::Toggle> qualityToggles{this, "qualityToggle"};
    scene::Node selectedQualityWarningContainer{this, "selectedQualityWarningContainer"};
    int mCurrentQualityIndex = 0;
    bool mIsQualityChanged = false;
    RoutineOwner mApplying;
    RoutineHandle mApplyingHandle;
};

/// The game's language, changed through the language list, and the player's country, changed through the flags.
class UILanguagePanelWidget : public OptionsPanelWidget
{
public:
    explicit UILanguagePanelWidget(scene::Node element);

    void Setup() override;
    void UpdateUI();
    /// The player's country as the backend knows it; without a profile the flag stays as it is.
    void UpdateFlag();

private:
    scene::Button changeLanguageButton{this, "changeLanguageButton"};
    scene::Button nationalityButton{this, "nationalityButton"};
    scene::Label languageLabel{this, "languageLabel"};
    scene::Image languageFlag{this, "languageFlag"};
    scene::Image flag{this, "flag"};
};

/// Whether the game may send notifications. Switching them on without the system's permission only asks for it.
class UINotificationPanelWidget : public OptionsPanelWidget
{
public:
    explicit UINotificationPanelWidget(scene::Node element);

    void Setup() override;

private:
    void OnCreate() override;

    scene::Toggle notificationsToggle{this, "notificationsToggle"};
};

/// The version of the game.
class UIGameInfoPanelWidget : public OptionsPanelWidget
{
public:
    explicit UIGameInfoPanelWidget(scene::Node element);

    void Setup() override;
    /// "Version 2025.5.1:R1234", or without the revision when the build has none.
    static std::string VersionLine(std::string_view version, std::string_view revision);

private:
    scene::Label clientVersionLabel{this, "clientVersionLabel"};
};

}
