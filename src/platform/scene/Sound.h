#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scene
{

/// A shipped sound: a WAV file of 16-bit samples in content/Audio. Its shape is known before it is played.
class SoundClip
{
public:
    /// "Cheer" is content/Audio/Cheer.wav. The same name gives the same clip. Throws `std::runtime_error` for a file
    /// that is missing or is not such a WAV file.
    static std::shared_ptr<const SoundClip> Load(std::string_view name);

    const std::string& name() const { return mName; }
    int sampleRate() const { return mSampleRate; }
    int channels() const { return mChannels; }
    /// In seconds.
    float length() const { return mLength; }
    /// The first channel, from -1 to 1.
    std::vector<float> ReadSamples() const;

    const std::filesystem::path path;

private:
    SoundClip(std::string name, std::filesystem::path file);

    std::string mName;
    int mSampleRate = 0;
    int mChannels = 0;
    float mLength = 0;
    size_t mDataOffset = 0;
    size_t mDataSize = 0;
};

/// Whether what is played reaches a speaker. Without a sound device the game is silent, but every source keeps time
/// as if it were heard, so whatever waits for a clip still goes on.
bool HasSoundDevice();
/// Nothing is heard from now on, whatever the machine has. For tests and headless runs.
void SilenceSoundDevice();

/// The ears. What is played is heard while any listener is enabled, or while there is none at all.
class SoundListener
{
public:
    SoundListener();
    SoundListener(const SoundListener&) = delete;
    ~SoundListener();

    void SetEnabled(bool isEnabled);
    bool enabled() const { return mIsEnabled; }

    /// The volume of everything that is heard, from 0 to 1.
    static float volume();
    static void SetVolume(float volume);

private:
    bool mIsEnabled = true;
};

/// One voice that plays one clip at a time, on the game's clock: a clip that is not looped plays for its length,
/// unscaled by the time scale, from the frame in which it starts.
class SoundSource
{
public:
    /// Muted, until told otherwise.
    SoundSource();
    SoundSource(const SoundSource&) = delete;
    ~SoundSource();

    void SetClip(std::shared_ptr<const SoundClip> clip);
    const SoundClip* clip() const;
    /// From 0 to 1.
    void SetVolume(float volume);
    float volume() const;
    void SetLoop(bool loop);
    bool loop() const;
    /// A muted source goes on playing, unheard.
    void SetMute(bool isMuted);
    bool mute() const;

    /// From the start of the clip, after the delay in seconds. Nothing without a clip.
    void Play(float delay = 0);
    void Stop();
    /// From the call to `Play`, its delay included, until the clip ends or the source is stopped.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 while it waits for its delay.
    float time() const;

private:
    friend SoundListener;
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

}
