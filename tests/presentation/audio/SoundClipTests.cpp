/*
 * Holds the sound table and the clips it names to measurable limits. The clips in use are gathered
 * from the table and the music settings, then loaded, and their samples are measured for peak and
 * average level. Length and edges are judged by whether a clip is looped wherever it is used or is
 * also heard once. The table must have one row per sound in the order of the enum, and the audio
 * folder must stay under two million bytes.
 */
#include "platform/core/Files.h"
#include "platform/core/Resources.h"
#include "platform/scene/Sound.h"
#include "presentation/audio/SoundTable.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <map>

namespace
{

using namespace presentation;

struct Loudness
{
    float peak = 0;
    float rms = 0;
};

// Peak is the largest distance from zero, and rms the root of the mean square: samples 0.5 and
// -0.5 give 0.5 for both. The sum is kept in double so that many small squares are not lost to
// rounding. No samples give 0 for both, without dividing by zero.
Loudness Measure(std::span<const float> samples)
{
    Loudness loudness;
    double sum = 0;
    for (const float sample : samples)
    {
        loudness.peak = std::max(loudness.peak, std::abs(sample));
        sum += double{sample} * sample;
    }
    loudness.rms = samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    return loudness;
}

/// Each clip, and whether it is a bed: one that every sound that plays it loops. Any other clip is also heard once,
/// and is a jingle where a sound loops it.
std::map<std::string_view, bool> ClipsInUse()
{
    std::map<std::string_view, bool> clips;
    const auto add = [&](const SoundSettings& settings) {
        // Music counts as looping even where its loop flag is off.
        const bool loops = settings.loop || settings.group == AudioType::Music;
        // The flags of all rows that share a clip are joined with "and", so one row that plays it
        // once makes it no bed, whatever the order of the rows.
        for (const std::string_view clip : settings.clips)
            clips[clip] = clips.contains(clip) ? clips[clip] && loops : loops;
    };
    for (const SoundSettings& settings : SoundTable())
        add(settings);
    add(MusicSettings());
    return clips;
}

TEST(SoundTable, HasARowForEverySoundInOrder)
{
    ASSERT_EQ(SoundTable().size(), static_cast<size_t>(Sound::Count));
    for (size_t i = 0; i < SoundTable().size(); ++i)
    {
        // A row's position equals its sound's value, so a row put in the wrong place fails here
        // even if the count is right.
        EXPECT_EQ(static_cast<size_t>(SoundTable()[i].sound), i);
        EXPECT_FALSE(SoundTable()[i].clips.empty()) << i;
        EXPECT_GT(SoundTable()[i].volume, 0) << i;
        EXPECT_LE(SoundTable()[i].volume, 1) << i;
    }
    EXPECT_EQ(MusicSettings().group, AudioType::Music);
}

TEST(SoundClips, AreAsLongAndAsLoudAsTheirUseWants)
{
    for (const auto& [name, isBed] : ClipsInUse())
    {
        SCOPED_TRACE(std::string(name));
        const auto clip = scene::SoundClip::Load(name);
        const std::vector<float> samples = clip->ReadSamples();
        const Loudness whole = Measure(samples);
        // With one channel, samples divided by the sample rate are seconds; the windows measured
        // below rely on that.
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GE(clip->sampleRate(), 16000);
        EXPECT_GE(whole.peak, 0.25f) << "too quiet to hear";
        EXPECT_LE(whole.peak, 0.95f) << "too close to clipping";
        EXPECT_GE(whole.rms, 0.01f);
        EXPECT_LE(whole.rms, 0.3f);
        if (isBed)
        {
            // A bed is long enough not to be heard going round, and its seam is neither a step nor a click.
            EXPECT_GE(clip->length(), 3.0f);
            EXPECT_LE(clip->length(), 15.0f);
            // A tenth of a second at either end, 1600 samples at 16000 Hz. The louder end must be
            // less than twice the quieter.
            const size_t edge = clip->sampleRate() / 10;
            const float start = Measure(std::span(samples).first(edge)).rms;
            const float end = Measure(std::span(samples).last(edge)).rms;
            EXPECT_LT(std::max(start, end) / std::min(start, end), 2.0f);
            // The jump from the last sample back to the first is compared with the clip's usual
            // step between neighbours, so a lively clip may have a larger jump than a smooth one.
            std::vector<float> steps;
            for (size_t i = 1; i < samples.size(); ++i)
                steps.push_back(samples[i] - samples[i - 1]);
            EXPECT_LT(std::abs(samples.front() - samples.back()), 4 * Measure(steps).rms);
        }
        else
        {
            EXPECT_GE(clip->length(), 0.05f);
            EXPECT_LE(clip->length(), 3.5f);
            // The last hundredth of a second, 160 samples at 16000 Hz, must have all but died
            // away.
            const size_t tail = clip->sampleRate() / 100;
            EXPECT_LT(Measure(std::span(samples).last(tail)).peak, 0.02f) << "ends in a click";
        }
    }
}

TEST(SoundClips, TakeLittleRoom)
{
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder().PathOf("Audio")))
        bytes += entry.file_size();
    EXPECT_LT(bytes, 2'000'000u);
}

}
