/*
 * Plays one sound through one or several sources, with fades spread over frames by coroutines. A
 * start takes a clip index, readies the source and then plays it; a muted source refuses, and the
 * state stays as it was. The fades and the swell share one timer pair and act through the virtual
 * ChangeVolume, Stop and isPlaying, so the same code drives a single source or several. A playlist
 * change waits for the fade-out by polling isPlaying.
 */
#include "presentation/audio/AudioBehaviour.h"

#include "foundation/util/FloatMath.h"
#include "foundation/util/Random.h"
#include "platform/core/FrameLoop.h"

#include <algorithm>
#include <stdexcept>

namespace presentation
{

namespace
{

float FrameSeconds()
{
    return FrameLoop::instance().frame().deltaTime;
}

}

AudioBehaviour::AudioBehaviour(AudioType type, SoundClips clips, float volume, bool isLooped)
    : audioType(type), audioClips(std::move(clips)), clipVolume(volume), loop(isLooped)
{
    // Tests the member, since the parameter has been moved from. GetClipID needs at least one clip
    // to draw from.
    if (audioClips.empty())
        throw std::invalid_argument("A sound needs a clip");
    mAudioSource.SetMute(true);
    ResetAvailableClipIDs();
}

// Clips

int AudioBehaviour::GetClipID()
{
    const int position = RandomUtility::GetRandomRange(0, static_cast<int>(mAvailableClipIDs.size()) - 1);
    // A position is not a clip index: once clip 0 of three has been drawn, position 0 holds clip
    // 1.
    const int clipId = mAvailableClipIDs[position];
    RemoveAvailableClipID(position);
    // Refills at once so that the next draw has something to choose from. The last clip of one
    // cycle can therefore also be the first of the next.
    if (mAvailableClipIDs.empty())
        ResetAvailableClipIDs();
    return clipId;
}

void AudioBehaviour::ResetAvailableClipIDs()
{
    mAvailableClipIDs.clear();
    for (int i = 0; i < static_cast<int>(audioClips.size()); ++i)
        mAvailableClipIDs.push_back(i);
}

void AudioBehaviour::RemoveAvailableClipID(int position)
{
    if (position >= 0 && position < static_cast<int>(mAvailableClipIDs.size()))
        mAvailableClipIDs.erase(mAvailableClipIDs.begin() + position);
}

// Playing

bool AudioBehaviour::PrepareSource(scene::SoundSource& source, int clipId) const
{
    // A loop that is already running is left alone, while a playing sound that does not loop is
    // readied again and restarted by the caller.
    if (source.mute() || (source.loop() && source.IsPlaying()))
        return false;
    const auto& clip = audioClips.at(clipId);
    if (source.clip() != clip.get())
        source.SetClip(clip);
    // A fade-out leaves the source at volume zero, and this restores it before the next start. A
    // clip volume of 0.5 becomes 0.4 on the source.
    if (source.volume() != clipVolume * baseVolume)
        source.SetVolume(clipVolume * baseVolume);
    if (source.loop() != loop)
        source.SetLoop(loop);
    return true;
}

void AudioBehaviour::PlaySource(scene::SoundSource& source, int delay)
{
    // A delay of 3 steps gives 0.15 seconds.
    source.Play(delay < 1 ? 0.0f : static_cast<float>(delay) * kDelayStep);
}

void AudioBehaviour::Play(int clipId, float fadeDuration, int delay)
{
    if (!PrepareSource(mAudioSource, clipId))
        return;
    if (!GameUtility::ApproximatelyZero(fadeDuration))
        mRoutines.Start(DoFadeIn(fadeDuration));
    PlaySource(mAudioSource, delay);
    mState = State::Play;
}

void AudioBehaviour::Stop()
{
    mAudioSource.Stop();
    mState = State::Stop;
}

void AudioBehaviour::Mute()
{
    mAudioSource.SetMute(true);
}

void AudioBehaviour::UnMute()
{
    mAudioSource.SetMute(false);
}

void AudioBehaviour::ChangeVolume(float volume)
{
    mAudioSource.SetVolume(baseVolume * volume);
}

bool AudioBehaviour::isPlaying() const
{
    return mAudioSource.IsPlaying();
}

float AudioBehaviour::GetNormalizedProgress() const
{
    const scene::SoundClip* clip = mAudioSource.clip();
    // Silence counts as finished, which is what makes the manager's update ask for another track.
    // The length test also prevents a division by zero.
    if (!clip || !mAudioSource.IsPlaying() || clip->length() <= 0)
        return 1;
    return mAudioSource.time() / clip->length();
}

// Fades

void AudioBehaviour::FadeOut(float fadeDuration)
{
    if (isPlaying() && !GameUtility::ApproximatelyZero(fadeDuration))
        mRoutines.Start(DoFadeOut(fadeDuration));
}

void AudioBehaviour::StepFade(float from, float to)
{
    mFadeTimer += FrameSeconds();
    // The callers step only while the timer is below the duration, so the divisor is above zero.
    // Half a second into a 2 second fade from 0 to 0.8, t is 0.25 and the volume passed on is 0.2,
    // which ChangeVolume scales to 0.16.
    const float t = std::clamp(mFadeTimer / mFadeDuration, 0.0f, 1.0f);
    ChangeVolume(from + (to - from) * t);
}

Routine AudioBehaviour::DoFadeIn(float duration)
{
    mFadeTimer = 0;
    mFadeDuration = duration;
    while (duration > 0 && mFadeTimer < mFadeDuration)
    {
        StepFade(0, clipVolume);
        co_await NextFrame();
    }
    ChangeVolume(clipVolume);
    co_await NextFrame();
}

Routine AudioBehaviour::DoFadeOut(float duration)
{
    mFadeTimer = 0;
    mFadeDuration = duration;
    while (duration > 0 && mFadeTimer < mFadeDuration)
    {
        StepFade(clipVolume, 0);
        co_await NextFrame();
    }
    ChangeVolume(0);
    // On the single source this also sets the state to Stop, so PlayNext starts nothing
    // afterwards. ChangeClip is not held back by that, as it calls Play itself.
    Stop();
    co_await NextFrame();
}

void AudioBehaviour::FluctuateVolume(float duration, float change)
{
    if (isPlaying() && !mFlucating && !GameUtility::ApproximatelyZero(duration))
        mRoutines.Start(Swell(duration, change));
}

Routine AudioBehaviour::Swell(float duration, float change)
{
    mFlucating = true;
    mFadeTimer = 0;
    // Each half gets half the time: a swell of 4 seconds climbs for 2 and falls for 2. Only the
    // timer restarts between them.
    mFadeDuration = duration / 2;
    while (mFadeTimer < mFadeDuration)
    {
        StepFade(clipVolume, clipVolume + change);
        co_await NextFrame();
    }
    ChangeVolume(clipVolume + change);
    co_await NextFrame();
    mFadeTimer = 0;
    while (mFadeTimer < mFadeDuration)
    {
        StepFade(clipVolume + change, clipVolume);
        co_await NextFrame();
    }
    ChangeVolume(clipVolume);
    co_await NextFrame();
    mFlucating = false;
}

// Playlists

void AudioBehaviour::PlayNext(float fadeOut, float fadeIn)
{
    if (isPlaying())
    {
        if (!mPlayingNext)
            mRoutines.Start(ChangeClip(fadeOut, fadeIn));
        return;
    }
    // The flag matters here too: after the fade has ended, the sound is silent until ChangeClip
    // wakes and starts the next clip.
    if (!mPlayingNext && mState != State::Stop)
        Play(GetClipID(), fadeIn, 0);
}

Routine AudioBehaviour::ChangeClip(float fadeOut, float fadeIn)
{
    mPlayingNext = true;
    // With a fade of zero this does nothing, and the wait below lasts until the clip ends by
    // itself.
    FadeOut(fadeOut);
    while (isPlaying())
        co_await NextFrame();
    Play(GetClipID(), fadeIn, 0);
    mPlayingNext = false;
}

// Several sources

MultiSourceAudioBehaviour::MultiSourceAudioBehaviour(AudioType type, SoundClips clips, float volume, bool isLooped,
                                                     int sourceCount)
    : AudioBehaviour(type, std::move(clips), volume, isLooped)
{
    for (int i = 0; i < sourceCount; ++i)
    {
        auto source = std::make_unique<scene::SoundSource>();
        // The base constructor mutes only its own source, so each of these is muted here.
        source->SetMute(true);
        audioSources.push_back({std::move(source)});
    }
}

void MultiSourceAudioBehaviour::Play(int clipId, float fadeDuration, int delay)
{
    bool anyPrepared = false;
    for (Source& entry : audioSources)
    {
        if (!PrepareSource(*entry.source, clipId))
            continue;
        // A disabled source still takes the clip and volume; only its start is skipped.
        anyPrepared = true;
        if (entry.isEnabled)
            PlaySource(*entry.source, delay);
    }
    if (anyPrepared && !GameUtility::ApproximatelyZero(fadeDuration))
        mRoutines.Start(DoFadeIn(fadeDuration));
}

void MultiSourceAudioBehaviour::Stop()
{
    for (Source& entry : audioSources)
        entry.source->Stop();
}

void MultiSourceAudioBehaviour::Mute()
{
    for (Source& entry : audioSources)
        entry.source->SetMute(true);
}

void MultiSourceAudioBehaviour::UnMute()
{
    for (Source& entry : audioSources)
        entry.source->SetMute(false);
}

void MultiSourceAudioBehaviour::ChangeVolume(float volume)
{
    for (Source& entry : audioSources)
        entry.source->SetVolume(baseVolume * volume);
}

bool MultiSourceAudioBehaviour::isPlaying() const
{
    return std::ranges::any_of(audioSources, [](const Source& entry) { return entry.source->IsPlaying(); });
}

void MultiSourceAudioBehaviour::ChangeVolume(int index, float volume)
{
    if (index >= 0 && index < sourceCount())
        audioSources[index].source->SetVolume(baseVolume * volume);
}

void MultiSourceAudioBehaviour::SetSourceState(int index, bool isEnabled)
{
    if (index < 0 || index >= sourceCount())
        return;
    // Enabling a source starts nothing by itself; it joins in at the next Play.
    audioSources[index].isEnabled = isEnabled;
    if (!isEnabled)
        audioSources[index].source->Stop();
}

void MultiSourceAudioBehaviour::ResetSources()
{
    for (Source& entry : audioSources)
        entry.isEnabled = true;
}

}
