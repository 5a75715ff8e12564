/*
 * Drives single behaviours directly on a virtual clock: a test starts, fades or stops a clip, runs
 * the machine for a set time, then reads the source's volume, time and state. A behaviour refuses
 * to play while muted and begins muted, so UnMute has to come before Play. Full volume is the clip
 * volume times baseVolume, which for the shared effect gives 0.4.
 */
#include "AudioTestFixture.h"

#include <set>

namespace
{

using namespace presentation;
using namespace std::chrono_literals;
using State = AudioBehaviour::State;

SoundClips Clips(std::initializer_list<std::string_view> names)
{
    SoundClips clips;
    for (const std::string_view name : names)
        clips.push_back(scene::SoundClip::Load(name));
    return clips;
}

struct Behaviour : AudioTest
{
    Behaviour() { cheer.UnMute(); }

    AudioBehaviour cheer{AudioType::Sfx, Clips({"Cheer"}), 0.5f, false};
};

TEST_F(Behaviour, EveryClipPlaysOnceBeforeAnyPlaysAgain)
{
    AudioBehaviour clicks(AudioType::Sfx, Clips({"Click1", "Click2", "Chime"}), 1, false);
    for (int cycle = 0; cycle < 20; ++cycle)
    {
        // The set is new for each cycle, so a clip drawn twice within three draws leaves it one
        // element short. The order inside a cycle is free.
        std::set<int> drawn;
        for (int i = 0; i < 3; ++i)
            drawn.insert(clicks.GetClipID());
        EXPECT_EQ(drawn, (std::set<int>{0, 1, 2})) << cycle;
    }
}

TEST_F(Behaviour, AMutedBehaviourRefusesAndALoopIsNotStartedTwice)
{
    AudioBehaviour hum(AudioType::Sfx, Clips({"CrowdHum"}), 1, true);
    hum.Play(0, 0);
    EXPECT_FALSE(hum.isPlaying());
    EXPECT_EQ(hum.state(), State::None);

    hum.UnMute();
    hum.Play(0, 0);
    machine.RunFor(1s);
    // A restart would put the time back to 0; ignoring the call leaves it near one second.
    hum.Play(0, 0);
    EXPECT_GT(hum.audioSource().time(), 0.9f) << "A second start of a loop is ignored";

    machine.RunFor(1s);
    cheer.Play(0, 0);
    machine.RunFor(1s);
    cheer.Play(0, 0);
    EXPECT_EQ(cheer.audioSource().time(), 0) << "A clip that does not loop starts again";
}

TEST_F(Behaviour, AFadeInRisesToTheClipsVolumeOverItsTime)
{
    cheer.Play(0, 1.0f, 0);
    EXPECT_LT(cheer.audioSource().volume(), 0.02f);
    float last = 0;
    for (int frame = 0; frame < 55; ++frame)
    {
        // The 55 frames end short of the one second fade, and the 200 ms after them carry it past
        // its end.
        RunFrame();
        EXPECT_GE(cheer.audioSource().volume(), last);
        last = cheer.audioSource().volume();
    }
    EXPECT_LT(last, 0.4f);
    machine.RunFor(200ms);
    EXPECT_FLOAT_EQ(cheer.audioSource().volume(), 0.5f * AudioBehaviour::baseVolume);
}

TEST_F(Behaviour, AFadeOutEndsInSilenceAndAStop)
{
    cheer.FadeOut(1.5f);
    EXPECT_EQ(cheer.state(), State::None) << "Nothing fades while silent";

    cheer.Play(0, 0, 0);
    // A fade of zero seconds is ignored and does not cut the sound: the volume is still full 100
    // ms later.
    cheer.FadeOut(0);
    machine.RunFor(100ms);
    EXPECT_FLOAT_EQ(cheer.audioSource().volume(), 0.4f);

    cheer.FadeOut(1.5f);
    // Half of the 1.5 seconds leaves half of 0.4. The next 800 ms make 1550 ms in all, just past
    // the end.
    machine.RunFor(750ms);
    EXPECT_NEAR(cheer.audioSource().volume(), 0.2f, 0.02f);
    EXPECT_TRUE(cheer.isPlaying());
    machine.RunFor(800ms);
    EXPECT_EQ(cheer.audioSource().volume(), 0);
    EXPECT_FALSE(cheer.isPlaying());
    EXPECT_EQ(cheer.state(), State::Stop);
}

TEST_F(Behaviour, APlaylistStepRestartsOnlyWhatWasNeverStopped)
{
    cheer.PlayNext(0.5f, 0);
    EXPECT_TRUE(cheer.isPlaying()) << "Silent and never stopped: a clip starts at once";

    cheer.PlayNext(0.5f, 0);
    // The fade takes 500 ms, so the next start is about 100 ms old here; without a restart the
    // time would be near 0.6.
    machine.RunFor(600ms);
    EXPECT_TRUE(cheer.isPlaying()) << "A playing clip is faded out and the next one started";
    EXPECT_LT(cheer.audioSource().time(), 0.2f);

    cheer.Stop();
    // After a stop the step starts nothing, unlike the first call above, where the behaviour was
    // just as silent but had never been stopped.
    cheer.PlayNext(0.5f, 0);
    EXPECT_FALSE(cheer.isPlaying());
}

TEST_F(Behaviour, ADelayCountsInTwentiethsOfASecond)
{
    cheer.Play(0, 0, 3);
    // Three twentieths are 150 ms: 140 ms is still too early, 200 ms is past it.
    machine.RunFor(140ms);
    EXPECT_EQ(cheer.audioSource().time(), 0);
    machine.RunFor(60ms);
    EXPECT_GT(cheer.audioSource().time(), 0);
}

TEST_F(Behaviour, ASwellRisesAndFallsBack)
{
    cheer.Play(0, 0, 0);
    cheer.FluctuateVolume(1.0f, 0.5f);
    machine.RunFor(500ms);
    EXPECT_NEAR(cheer.audioSource().volume(), 0.8f, 0.03f);
    machine.RunFor(600ms);
    EXPECT_FLOAT_EQ(cheer.audioSource().volume(), 0.4f);
}

TEST_F(Behaviour, SeveralSourcesPlayOnlyWhereEnabled)
{
    MultiSourceAudioBehaviour crowd(AudioType::Sfx, Clips({"CrowdHum"}), 0.5f, true, 2);
    crowd.UnMute();
    crowd.SetSourceState(1, false);
    // Only sources 0 and 1 exist, so this index must be ignored.
    crowd.SetSourceState(5, false);
    crowd.Play(0, 0, 0);
    EXPECT_TRUE(crowd.source(0).IsPlaying());
    EXPECT_FALSE(crowd.source(1).IsPlaying());
    EXPECT_NE(crowd.source(1).clip(), nullptr) << "A disabled source is readied all the same";
    // One playing source is enough for the whole to count as playing.
    EXPECT_TRUE(crowd.isPlaying());

    crowd.FadeOut(0.5f);
    machine.RunFor(600ms);
    EXPECT_FALSE(crowd.isPlaying());
}

}
