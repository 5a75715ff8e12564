#pragma once

#include "platform/core/Signal.h"
#include "platform/core/SingleInstance.h"
#include "presentation/audio/AudioBehaviour.h"

#include <array>
#include <deque>
#include <optional>

namespace presentation
{

/// The game's one audio service: the music, a table of every sound, the two mute groups with the player's settings,
/// the listeners, and the volume that is set aside while an advert plays. The rest of the game names a `Sound` and
/// never touches a source. It lives for the whole process, and needs the `Platform`.
class AudioManager : public SingleInstance<AudioManager>
{
public:
    using Sound = presentation::Sound;
    using AudioType = presentation::AudioType;

    enum class ListenerType
    {
        All,
        Camera,
    };

    static constexpr std::string_view PREF_AUDIO_MUSIC = "Audio_MusicOn";
    static constexpr std::string_view PREF_AUDIO_SFX = "Audio_SFXOn";
    static constexpr float kMatchFadeSeconds = 1.5f;
    static constexpr float kTrackFadeOutSeconds = 0.5f;

    /// Loads every clip of the table. Throws when one is missing.
    AudioManager();

    /// Unmutes the groups that the player has left on.
    void Setup();
    void StartMusic();
    /// Starts the sound on a later frame, once, however often it is asked for before then.
    void Play(Sound sound);
    /// Starts the sound now, or one step of delay later for each sound already started in this frame.
    void Play(Sound sound, float fadeDuration);
    void Stop(Sound sound);
    /// Null for a value outside the table.
    AudioBehaviour* GetSound(Sound sound);
    const AudioBehaviour* GetSound(Sound sound) const;
    void Mute(AudioType type);
    void UnMute(AudioType type);
    void ReloadMuteStateFromPrefs();
    /// Stops the effects. The music goes on.
    void StopAll();
    void ChangeListener(ListenerType type);
    void SaveVolume();
    void RestoreVolume();
    void PlayNextMusicTrack();
    /// The playlist makes way for the ground's own sounds, and comes back after.
    void OnMatchStart();
    void OnMatchEnd();

    AudioBehaviour& music() { return *mMusic; }
    /// Empty for a type that has no listener.
    scene::SoundListener* listener(ListenerType type);

private:
    void OnUpdate();
    void SetGroupMuted(AudioType type, bool isMuted);
    static bool IsGroupOn(std::string_view preference);

    std::unique_ptr<AudioBehaviour> mMusic;
    /// The sound table: one behaviour for each sound, in the order of the sounds' values.
    std::vector<std::unique_ptr<AudioBehaviour>> sounds;
    std::array<std::optional<scene::SoundListener>, 2> mListeners;
    int mActivePlayCalls = 0;
    std::deque<Sound> mQueuedSounds;
    float mSavedVolume = 1;
    Connection mUpdate;
};

}
