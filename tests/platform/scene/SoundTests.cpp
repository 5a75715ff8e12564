/*
 * Plays one short clip through a sound source with the device silenced, so that timing depends
 * only on the test machine's clock. The fixture silences the device first and then loads the clip
 * that the tests share. A test sets the source, lets the machine run for a while, and reads back
 * whether it plays and how far it has come.
 */
#include "platform/scene/Sound.h"
#include "support/TestWindow.h"

namespace
{

using namespace scene;
using namespace std::chrono_literals;

struct Sound : TestWindow
{
    Sound() { SilenceSoundDevice(); }

    std::shared_ptr<const SoundClip> click = SoundClip::Load("Click1");
};

TEST_F(Sound, ClipsAreKnownByTheirFilesAndSharedByName)
{
    EXPECT_EQ(click->sampleRate(), 22050);
    EXPECT_EQ(click->channels(), 1);
    EXPECT_NEAR(click->length(), 0.07f, 0.001f);
    EXPECT_EQ(static_cast<int>(click->ReadSamples().size()), 1543);
    EXPECT_EQ(SoundClip::Load("Click1"), click);
    EXPECT_THROW(SoundClip::Load("NoSuchSound"), std::runtime_error);
}

TEST_F(Sound, WithoutADeviceAClipStillTakesItsTime)
{
    EXPECT_FALSE(HasSoundDevice());
    SoundSource source;
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "There is no clip to play";

    source.SetClip(click);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    machine.RunFor(50ms);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.time(), 0.05f, 0.017f);
    // This makes 80 ms in all, past the 1543 / 22050 = 0.07 s that the clip lasts, so the source
    // has stopped and gone back to 0.
    machine.RunFor(30ms);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.time(), 0);
}

TEST_F(Sound, ADelayedStartWaitsOnTheClockAndALoopGoesRound)
{
    SoundSource source;
    source.SetClip(click);
    source.SetLoop(true);
    source.Play(0.5f);
    machine.RunFor(400ms);
    EXPECT_TRUE(source.IsPlaying()) << "A source counts as playing while it waits";
    EXPECT_EQ(source.time(), 0);

    // After the delay of 0.5 s, about 1.9 s of looping remain, some 27 rounds of the clip.
    machine.RunFor(2s);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_LT(source.time(), click->length());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, ListenersAndTheVolumeOfAllThatIsHeard)
{
    SoundListener::SetVolume(1.5f);
    EXPECT_EQ(SoundListener::volume(), 1);
    SoundListener::SetVolume(0.25f);
    EXPECT_EQ(SoundListener::volume(), 0.25f);
    SoundListener::SetVolume(1);

    SoundSource source;
    EXPECT_TRUE(source.mute()) << "Sources are silent until unmuted";
    source.SetVolume(-1);
    EXPECT_EQ(source.volume(), 0);
}

}
