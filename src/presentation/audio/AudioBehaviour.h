#pragma once

#include "platform/core/Routine.h"
#include "platform/scene/Sound.h"
#include "presentation/audio/SoundTable.h"

#include <memory>
#include <vector>

namespace presentation
{

using SoundClips = std::vector<std::shared_ptr<const scene::SoundClip>>;

/// One playable sound: interchangeable clips with one volume, one looping flag and one mute group. It picks its clips
/// so that each plays once before any plays again, fades in and out over frames, and moves a playlist on. Every
/// behaviour starts muted: the audio manager unmutes the groups that the player has left on.
class AudioBehaviour
{
public:
    enum class State
    {
        None,
        Play,
        Stop,
    };

    /// Every volume that a behaviour gives its sources is a share of this.
    static constexpr float baseVolume = 0.8f;
    /// A start's delay is counted in these.
    static constexpr float kDelayStep = 0.05f;

    /// Needs at least one clip.
    AudioBehaviour(AudioType type, SoundClips clips, float clipVolume, bool loop);
    AudioBehaviour(const AudioBehaviour&) = delete;
    virtual ~AudioBehaviour() = default;

    /// Starts the clip at that index, fading in over `fadeDuration` seconds (0 for none), after `delay` steps.
    virtual void Play(int clipId, float fadeDuration, int delay);
    void Play(float fadeDuration, int delay) { Play(GetClipID(), fadeDuration, delay); }
    /// The next clip of the current cycle, drawn at random.
    int GetClipID();
    /// Nothing unless it is playing and the fade takes time. It stops at the end of the fade.
    void FadeOut(float fadeDuration);
    virtual void Stop();
    virtual void Mute();
    virtual void UnMute();
    /// A share of the base volume.
    virtual void ChangeVolume(float volume);
    virtual bool isPlaying() const;

    /// Moves a playlist on to a new clip: at once when it is silent, else after fading the current one out. A
    /// behaviour that has been stopped stays silent.
    void PlayNext(float fadeOut, float fadeIn);
    /// 1 when it is silent or has no clip, else how far through its clip it is.
    float GetNormalizedProgress() const;
    /// Swells the volume by `change` and back over `duration` seconds.
    void FluctuateVolume(float duration, float change);

    /// The single source, as it is heard.
    const scene::SoundSource& audioSource() const { return mAudioSource; }
    void SetState(State state) { mState = state; }
    State state() const { return mState; }
    void ResetAvailableClipIDs();
    void RemoveAvailableClipID(int position);

    const AudioType audioType;
    const SoundClips audioClips;
    const float clipVolume;
    const bool loop;

protected:
    Routine DoFadeIn(float duration);
    Routine DoFadeOut(float duration);

    /// Readies a source for a clip as `Play` does. False when it is muted, or loops and is playing already.
    bool PrepareSource(scene::SoundSource& source, int clipId) const;
    static void PlaySource(scene::SoundSource& source, int delay);

    /// The single source; a behaviour of several sources leaves it unused.
    scene::SoundSource mAudioSource;
    std::vector<int> mAvailableClipIDs;
    // One pair for the fades and the swell: a routine that starts does not end one that is running.
    float mFadeTimer = 0;
    float mFadeDuration = 0;
    bool mPlayingNext = false;
    bool mFlucating = false;

private:
    Routine ChangeClip(float fadeOut, float fadeIn);
    Routine Swell(float duration, float change);
    /// Runs one step of a fade towards `to`, by the share of the fade that has passed.
    void StepFade(float from, float to);

    State mState = State::None;

protected:
    RoutineOwner mRoutines;
};

/// A sound that plays the same clip through several sources together.
class MultiSourceAudioBehaviour final : public AudioBehaviour
{
public:
    MultiSourceAudioBehaviour(AudioType type, SoundClips clips, float clipVolume, bool loop, int sourceCount);

    void Play(int clipId, float fadeDuration, int delay) override;
    void Stop() override;
    void Mute() override;
    void UnMute() override;
    void ChangeVolume(float volume) override;
    /// While any source plays.
    bool isPlaying() const override;

    // Each does nothing for an index outside the sources.
    void ChangeVolume(int index, float volume);
    void SetSourceState(int index, bool isEnabled);
    void ResetSources();

    const scene::SoundSource& source(int index) const { return *audioSources.at(index).source; }
    int sourceCount() const { return static_cast<int>(audioSources.size()); }

private:
    struct Source
    {
        std::unique_ptr<scene::SoundSource> source;
        bool isEnabled = true;
    };

    /// The sources that play the clip together.
    std::vector<Source> audioSources;
};

}
