/*
 * Reads WAV files into clip descriptions and plays them through Qt, keeping time by the frame loop
 * rather than by the audio backend. A source works out whether it is playing, and how far it has
 * got, from the unscaled time at which its sound starts, so the answers are the same with or
 * without a `QSoundEffect`. The effect is made at the first `Play` that finds a device, and takes
 * over what the setters stored before. Listeners and sources meet in shared lists: a change to a
 * listener goes to the effects of all live sources through `ApplyVolumes`.
 */
#include "platform/scene/Sound.h"

#include "platform/core/Files.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

namespace scene
{

namespace
{

bool isSilenced = false;
float listenerVolume = 1;
std::vector<const SoundListener*> listeners;

bool IsHeard()
{
    return listeners.empty() || std::ranges::any_of(listeners, &SoundListener::enabled);
}

double Now()
{
    return FrameLoop::instance().frame().unscaledTime;
}

uint32_t ReadLittleEndian(const char* bytes, int size)
{
    // Starts at the last byte, which weighs the most: 44 AC 00 00 in hex becomes 0xAC44, or 44100.
    // The cast to unsigned keeps a byte such as 0xAC from spreading its sign over the higher bits.
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

}

// Clips

SoundClip::SoundClip(std::string name, std::filesystem::path file) : path(std::move(file)), mName(std::move(name))
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto fail = [&](const char* why) { throw std::runtime_error("Sound " + mName + " " + why); };
    // Reading through the buffer iterators leaves the stream's own flags alone, so this catches a
    // file that did not open.
    if (!in && !in.eof())
        fail("cannot be read");
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        fail("is not a WAV file");
    int bitsPerSample = 0;
    // Walks the chunks, each a four-letter id, a four-byte size and a body. The condition makes
    // sure that the eight header bytes are there before they are read.
    for (size_t at = 12; at + 8 <= bytes.size();)
    {
        const std::string id = bytes.substr(at, 4);
        const size_t size = ReadLittleEndian(&bytes[at + 4], 4);
        const size_t body = at + 8;
        if (body + size > bytes.size())
            fail("is cut short");
        // The fields below reach up to byte 16 of the body, so a shorter chunk is passed over like
        // an unknown one.
        if (id == "fmt " && size >= 16)
        {
            if (ReadLittleEndian(&bytes[body], 2) != 1)
                fail("is not plain PCM");
            mChannels = static_cast<int>(ReadLittleEndian(&bytes[body + 2], 2));
            mSampleRate = static_cast<int>(ReadLittleEndian(&bytes[body + 4], 4));
            bitsPerSample = static_cast<int>(ReadLittleEndian(&bytes[body + 14], 2));
        }
        else if (id == "data")
        {
            mDataOffset = body;
            mDataSize = size;
        }
        // RIFF pads a chunk of odd size with one byte that its size leaves out: after a body of 5
        // bytes the next chunk begins 6 further on.
        at = body + size + (size & 1);
    }
    // Also catches a file without a format chunk or without data, as those values are then still
    // zero.
    if (bitsPerSample != 16 || mChannels < 1 || mSampleRate <= 0 || mDataSize == 0)
        fail("has no 16-bit samples");
    // A frame is two bytes for each channel: 176400 bytes of stereo are 44100 frames, which at
    // 44100 Hz last one second.
    mLength = static_cast<float>(static_cast<double>(mDataSize / (2 * mChannels)) / mSampleRate);
}

std::shared_ptr<const SoundClip> SoundClip::Load(std::string_view name)
{
    // Holds clips weakly, so a clip lives as long as its users do. The entry of a clip that has
    // gone stays until the next load of that name overwrites it.
    static std::map<std::string, std::weak_ptr<const SoundClip>, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end())
        if (auto clip = found->second.lock())
            return clip;
    const std::string key(name);
    // The constructor is private, which rules out `make_shared`. If it throws, the map has not
    // been touched yet.
    std::shared_ptr<const SoundClip> clip(new SoundClip(key, ContentFolder().PathOf("Audio/" + key + ".wav")));
    loaded[key] = clip;
    return clip;
}

std::vector<float> SoundClip::ReadSamples() const
{
    // The clip keeps the place of its samples but not the samples, so each call reads the file
    // again.
    std::ifstream in(path, std::ios::binary);
    std::string bytes(mDataSize, '\0');
    in.seekg(static_cast<std::streamoff>(mDataOffset));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::vector<float> samples;
    samples.reserve(mDataSize / (2 * mChannels));
    // Counts by what was really read, so a file that has become shorter gives fewer samples. The
    // step passes over the other channels, and -32768 becomes exactly -1.
    for (size_t at = 0; at + 2 <= static_cast<size_t>(in.gcount()); at += 2 * mChannels)
        samples.push_back(static_cast<int16_t>(ReadLittleEndian(&bytes[at], 2)) / 32768.0f);
    return samples;
}

// The device

namespace
{

/// A machine without a sound server says so when it is first asked for its outputs. That is no fault of a layout, so
/// what is said meanwhile goes to the log as it stands.
void LogAsItStands(QtMsgType, const QMessageLogContext&, const QString& message)
{
    Logger::Write(LogType::Log, message.toStdString());
}

}

bool HasSoundDevice()
{
    // Comes before the static below, so that a question asked before the application exists does
    // not settle the answer for good.
    if (isSilenced || !QCoreApplication::instance())
        return false;
    static const bool hasOutput = [] {
        const QtMessageHandler previous = qInstallMessageHandler(LogAsItStands);
        const bool found = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(previous);
        return found;
    }();
    return hasOutput;
}

void SilenceSoundDevice()
{
    isSilenced = true;
}

// Sources

struct SoundSource::Parts
{
    std::shared_ptr<const SoundClip> clip;
    float volume = 1;
    bool loop = false;
    bool isMuted = true;
    bool isPlaying = false;
    // In unscaled time, with the delay already added.
    double startsAt = 0;
    /// Only while there is a device to hear it.
    std::unique_ptr<QSoundEffect> effect;
    Connection pendingStart;

    // Plain pointers to the parts of all live sources. The constructor adds one and the destructor
    // takes it out before the parts are freed.
    static inline std::vector<Parts*> all;

    static void ApplyVolumes()
    {
        for (const Parts* parts : all)
            parts->ApplyVolume();
    }

    void ApplyVolume() const
    {
        if (effect)
            effect->setVolume(IsHeard() ? std::clamp(volume * listenerVolume, 0.0f, 1.0f) : 0.0f);
    }

    void PrepareEffect()
    {
        if (!effect && HasSoundDevice())
            effect = std::make_unique<QSoundEffect>();
        if (!effect)
            return;
        // Setting the source only when it differs spares a replay of the same clip a new load.
        const QUrl source = clip ? QUrl::fromLocalFile(QString::fromStdString(clip->path.string())) : QUrl();
        if (effect->source() != source)
            effect->setSource(source);
        effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        effect->setMuted(isMuted);
        ApplyVolume();
    }
};

SoundSource::SoundSource() : mParts(std::make_unique<Parts>())
{
    Parts::all.push_back(mParts.get());
}

SoundSource::~SoundSource()
{
    std::erase(Parts::all, mParts.get());
}

void SoundSource::SetClip(std::shared_ptr<const SoundClip> clip)
{
    // The time is worked out from the clip's length, so the old clip must not still count as
    // playing when the new one comes.
    Stop();
    mParts->clip = std::move(clip);
}

const SoundClip* SoundSource::clip() const
{
    return mParts->clip.get();
}

void SoundSource::SetVolume(float volume)
{
    mParts->volume = std::clamp(volume, 0.0f, 1.0f);
    mParts->ApplyVolume();
}

float SoundSource::volume() const
{
    return mParts->volume;
}

void SoundSource::SetLoop(bool loop)
{
    mParts->loop = loop;
    if (mParts->effect)
        mParts->effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
}

bool SoundSource::loop() const
{
    return mParts->loop;
}

void SoundSource::SetMute(bool isMuted)
{
    mParts->isMuted = isMuted;
    if (mParts->effect)
        mParts->effect->setMuted(isMuted);
}

bool SoundSource::mute() const
{
    return mParts->isMuted;
}

void SoundSource::Play(float delay)
{
    Parts& parts = *mParts;
    if (!parts.clip)
        return;
    // Set before the effect is looked for, so the clock runs on a silent machine too.
    parts.isPlaying = true;
    parts.startsAt = Now() + std::max(0.0f, delay);
    parts.PrepareEffect();
    if (!parts.effect)
        return;
    parts.effect->stop();
    if (delay <= 0)
    {
        parts.pendingStart = {};
        parts.effect->play();
        return;
    }
    // The parts are on the heap, so the captured reference keeps its target for as long as the
    // source lives.
    parts.pendingStart = FrameLoop::instance().update.Connect([&parts] {
        if (Now() < parts.startsAt)
            return;
        parts.effect->play();
        parts.pendingStart = {};
    });
}

void SoundSource::Stop()
{
    mParts->isPlaying = false;
    mParts->pendingStart = {};
    if (mParts->effect)
        mParts->effect->stop();
}

bool SoundSource::IsPlaying() const
{
    const Parts& parts = *mParts;
    if (!parts.isPlaying || !parts.clip)
        return false;
    // Nothing clears the flag when a clip runs out; the clock decides. A clip of 2 s played at 10
    // s with a delay of 0.5 s counts as playing until 12.5 s.
    return parts.loop || Now() < parts.startsAt + parts.clip->length();
}

float SoundSource::time() const
{
    if (!IsPlaying())
        return 0;
    const double elapsed = std::max(0.0, Now() - mParts->startsAt);
    const double length = mParts->clip->length();
    // A looped clip of 2 s that started 5 s ago is at 1 s.
    return static_cast<float>(mParts->loop && length > 0 ? std::fmod(elapsed, length) : elapsed);
}

// Listeners

SoundListener::SoundListener()
{
    listeners.push_back(this);
    SoundSource::Parts::ApplyVolumes();
}

SoundListener::~SoundListener()
{
    // Leaves the list before the volumes are worked out. If it was the last listener, the list is
    // now empty and sources are heard again, even if this one was disabled.
    std::erase(listeners, this);
    SoundSource::Parts::ApplyVolumes();
}

void SoundListener::SetEnabled(bool isEnabled)
{
    mIsEnabled = isEnabled;
    SoundSource::Parts::ApplyVolumes();
}

float SoundListener::volume()
{
    return listenerVolume;
}

void SoundListener::SetVolume(float volume)
{
    listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    SoundSource::Parts::ApplyVolumes();
}

}
