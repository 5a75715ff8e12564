#pragma once

#include "platform/scene/Behaviour.h"
#include "presentation/audio/SoundTable.h"

namespace presentation
{

/// Plays a sound of the table when its element is shown, hidden or clicked, or when a tutorial step or an animation
/// asks for it. Whatever is shown during the boot or behind a loading screen stays silent. A layout gives an element
/// one with `property string behaviour: "UIAudioTrigger"`, and may set `sound` and `playMode` by name and
/// `stopSoundOnDisable`.
class UIAudioTrigger : public scene::Behaviour
{
public:
    NESTED_ENUM(PlayMode, OnEnable, OnButtonClick, OnDisable, OnTutorialStep, OnAnimationTrigger);

    struct Settings
    {
        PlayMode playMode = PlayMode::OnEnable;
        Sound sound = Sound::AchievementGained;
        /// Stops the last sound that this trigger played when its element is hidden.
        bool stopSoundOnDisable = false;
    };

    UIAudioTrigger(scene::Node element, Settings settings);
    /// With the settings that its element gives.
    explicit UIAudioTrigger(scene::Node element);
    /// A name that is no sound or mode is a fault of the layout, and leaves the default.
    static Settings ReadSettings(const scene::Node& element);

    void PlaySound() { PlaySpecificSound(settings.sound); }
    void PlaySpecificSound(Sound sound);
    void StopSound();
    /// The next request is swallowed.
    void IgnoreNextPlayCall() { mIgnoreNextPlayCall = true; }
    Sound lastSoundPlayed() const { return m_LastSoundPlayed; }

    const Settings settings;

private:
    void OnEnable() override;
    void OnDisable() override;
    static bool IsSilenced();

    bool mIgnoreNextPlayCall = false;
    Sound m_LastSoundPlayed = Sound::Count;
    Lifetime mClickRegistration;
};

}
