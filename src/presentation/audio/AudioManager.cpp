/*
 * Owns the music and a list of sounds, and starts, stops and mutes them by name or by group.
 * Sounds start in two ways: queued ones go one per update, while those given a fade time start
 * directly, each with a longer delay than the one before. Each update also moves the music on when
 * it has fallen silent, unless its state is Stop, which is how a match keeps it quiet. Behaviours
 * begin muted, so nothing is heard until Setup or UnMute turns its group on.
 */
#include "presentation/audio/AudioManager.h"

#include "platform/core/Platform.h"

#include <algorithm>

namespace presentation
{

namespace
{

std::unique_ptr<AudioBehaviour> MakeBehaviour(const SoundSettings& settings)
{
    SoundClips clips;
    for (const std::string_view name : settings.clips)
        clips.push_back(scene::SoundClip::Load(name));
    if (settings.sources > 1)
        return std::make_unique<MultiSourceAudioBehaviour>(settings.group, std::move(clips), settings.volume,
                                                           settings.loop, settings.sources);
    return std::make_unique<AudioBehaviour>(settings.group, std::move(clips), settings.volume, settings.loop);
}

}

AudioManager::AudioManager() : mMusic(MakeBehaviour(MusicSettings()))
{
    // GetSound uses the value of a Sound as an index into this list, so the table's order has to
    // follow that enum.
    for (const SoundSettings& settings : SoundTable())
        sounds.push_back(MakeBehaviour(settings));
    mListeners[static_cast<int>(ListenerType::All)].emplace();
    mListeners[static_cast<int>(ListenerType::Camera)].emplace().SetEnabled(false);
    mUpdate = FrameLoop::instance().update.Connect([this] { OnUpdate(); });
}

void AudioManager::OnUpdate()
{
    if (mMusic->GetNormalizedProgress() >= 1)
        PlayNextMusicTrack();
    if (!mQueuedSounds.empty())
    {
        const Sound next = mQueuedSounds.front();
        mQueuedSounds.pop_front();
        Play(next, 0);
    }
    // Cleared last, so that a queued sound is still delayed behind the direct starts made since
    // the previous update.
    mActivePlayCalls = 0;
}

// Preferences and mute groups

bool AudioManager::IsGroupOn(std::string_view preference)
{
    // A preference that was never stored counts as on; a stored value other than 1 counts as off.
    return Platform::instance().preferences.GetInt(preference, 1) == 1;
}

void AudioManager::Setup()
{
    // Unmuting alone is enough on behaviours that are still muted from construction.
    // ReloadMuteStateFromPrefs sets the groups either way.
    if (IsGroupOn(PREF_AUDIO_MUSIC))
        UnMute(AudioType::Music);
    if (IsGroupOn(PREF_AUDIO_SFX))
        UnMute(AudioType::Sfx);
}

void AudioManager::ReloadMuteStateFromPrefs()
{
    SetGroupMuted(AudioType::Music, !IsGroupOn(PREF_AUDIO_MUSIC));
    SetGroupMuted(AudioType::Sfx, !IsGroupOn(PREF_AUDIO_SFX));
}

void AudioManager::Mute(AudioType type)
{
    SetGroupMuted(type, true);
}

void AudioManager::UnMute(AudioType type)
{
    SetGroupMuted(type, false);
}

void AudioManager::SetGroupMuted(AudioType type, bool isMuted)
{
    const auto apply = [isMuted](AudioBehaviour& behaviour) { isMuted ? behaviour.Mute() : behaviour.UnMute(); };
    if (mMusic->audioType == type)
        apply(*mMusic);
    for (const auto& sound : sounds)
        if (sound->audioType == type)
            apply(*sound);
}

// Sounds

AudioBehaviour* AudioManager::GetSound(Sound sound)
{
    const int index = static_cast<int>(sound);
    return index >= 0 && index < static_cast<int>(sounds.size()) ? sounds[index].get() : nullptr;
}

const AudioBehaviour* AudioManager::GetSound(Sound sound) const
{
    return const_cast<AudioManager*>(this)->GetSound(sound);
}

void AudioManager::Play(Sound sound)
{
    // A sound already waiting is not queued again: three requests before its turn play it once.
    if (std::ranges::find(mQueuedSounds, sound) == mQueuedSounds.end())
        mQueuedSounds.push_back(sound);
}

void AudioManager::Play(Sound sound, float fadeDuration)
{
    if (AudioBehaviour* entry = GetSound(sound))
    {
        // The number of calls since the last update serves as the delay, so the third one waits 2
        // steps, or 0.1 seconds. A muted sound takes up a step as well.
        entry->Play(fadeDuration, mActivePlayCalls);
        ++mActivePlayCalls;
    }
}

void AudioManager::Stop(Sound sound)
{
    if (AudioBehaviour* entry = GetSound(sound))
        entry->Stop();
}

void AudioManager::StopAll()
{
    // Music is stopped only when its own settings put it in the Sfx group.
    if (mMusic->audioType == AudioType::Sfx)
        mMusic->Stop();
    for (const auto& sound : sounds)
        if (sound->audioType == AudioType::Sfx)
            sound->Stop();
}

// Music

void AudioManager::StartMusic()
{
    mMusic->Play(0, 0);
}

void AudioManager::PlayNextMusicTrack()
{
    mMusic->PlayNext(kTrackFadeOutSeconds, 0);
}

// Both branches lead to state Stop, since the fade-out calls Stop when it ends. OnUpdate then
// finds the music silent, but PlayNext declines to start a track.
void AudioManager::OnMatchStart()
{
    // Music that was never heard has nothing to fade, but must stay silent all the same.
    if (mMusic->isPlaying())
        mMusic->FadeOut(kMatchFadeSeconds);
    else
        mMusic->SetState(AudioBehaviour::State::Stop);
    Play(Sound::AmbientLocation, kMatchFadeSeconds);
    Play(Sound::AmbientCrowd, kMatchFadeSeconds);
}

void AudioManager::OnMatchEnd()
{
    // A start that succeeds sets the state to Play, which lifts the Stop left by OnMatchStart.
    mMusic->Play(kMatchFadeSeconds, 0);
    // Muted music refuses to start; it must still come back when the player turns it on.
    if (!mMusic->isPlaying())
        mMusic->SetState(AudioBehaviour::State::None);
    for (const Sound sound : {Sound::AmbientCrowd, Sound::AmbientLocation})
        GetSound(sound)->FadeOut(kMatchFadeSeconds);
    for (const Sound sound : {Sound::CrowdGoalLoop, Sound::CrowdExcited})
        if (AudioBehaviour* entry = GetSound(sound); entry->isPlaying())
            entry->FadeOut(kMatchFadeSeconds);
}

// Listeners and volume

scene::SoundListener* AudioManager::listener(ListenerType type)
{
    // A type outside the array throws, while one inside it that has no listener gives null.
    auto& entry = mListeners.at(static_cast<int>(type));
    return entry ? &*entry : nullptr;
}

void AudioManager::ChangeListener(ListenerType type)
{
    // Choosing a type that has no listener disables all the existing ones.
    for (int i = 0; i < static_cast<int>(mListeners.size()); ++i)
        if (mListeners[i])
            mListeners[i]->SetEnabled(i == static_cast<int>(type));
}

void AudioManager::SaveVolume()
{
    // There is one slot, so a second save replaces the first.
    mSavedVolume = scene::SoundListener::volume();
}

void AudioManager::RestoreVolume()
{
    scene::SoundListener::SetVolume(mSavedVolume);
}

}
