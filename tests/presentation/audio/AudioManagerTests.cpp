/*
 * Runs the whole audio service: Setup reads the stored mute preferences, sounds are requested, and
 * the virtual clock then moves fades, queue and playlist on. Play with a second argument starts a
 * sound at once, while Play with the sound alone queues it for a later frame. Music and effects
 * are muted separately, and a match takes the music away until it ends. Tests that expect to hear
 * something call Setup first.
 */
#include "AudioTestFixture.h"

namespace
{

using namespace presentation;
using namespace std::chrono_literals;
using Type = AudioManager::AudioType;

struct Audio : AudioTest
{
    bool IsPlaying(Sound sound) const { return audio.GetSound(sound)->isPlaying(); }
    // Turns progress into a position in seconds: a quarter of a 4 second clip gives 1. The source
    // must already hold a clip, so ask only after the sound was played.
    float Seconds(Sound sound) const
    {
        const AudioBehaviour& entry = *audio.GetSound(sound);
        return entry.GetNormalizedProgress() * entry.audioSource().clip()->length();
    }

    AudioManager audio;
};

TEST_F(Audio, EverySoundHasItsEntryAndCountNamesNone)
{
    for (int i = 0; i < static_cast<int>(Sound::Count); ++i)
        EXPECT_NE(audio.GetSound(static_cast<Sound>(i)), nullptr) << i;
    EXPECT_EQ(audio.GetSound(Sound::Count), nullptr);
    EXPECT_EQ(audio.GetSound(static_cast<Sound>(-1)), nullptr);
    audio.Play(Sound::Count, 0);
    audio.Stop(Sound::Count);
    audio.Play(Sound::Count);
    // The queued request is only looked at when a frame runs. The fixture's destructor then fails
    // the test if any of these calls logged an error.
    RunFrame();
}

TEST_F(Audio, WithNothingStoredBothGroupsAreOn)
{
    audio.Setup();
    audio.StartMusic();
    audio.Play(Sound::ConfirmClick, 0);
    EXPECT_TRUE(audio.music().isPlaying());
    EXPECT_TRUE(IsPlaying(Sound::ConfirmClick));
}

TEST_F(Audio, GroupsThatThePlayerTurnedOffStayMuted)
{
    preferences().SetInt(AudioManager::PREF_AUDIO_MUSIC, 0);
    preferences().SetInt(AudioManager::PREF_AUDIO_SFX, 0);
    audio.Setup();
    audio.StartMusic();
    audio.Play(Sound::ConfirmClick, 0);
    RunFrame();
    EXPECT_FALSE(audio.music().isPlaying());
    EXPECT_FALSE(IsPlaying(Sound::ConfirmClick)) << "A muted effect is dropped, not played unheard";

    // Turning the music on starts a track on the next frame, at once and at its full volume.
    audio.UnMute(Type::Music);
    RunFrame();
    EXPECT_TRUE(audio.music().isPlaying());
    EXPECT_FLOAT_EQ(audio.music().audioSource().volume(), 0.5f * AudioBehaviour::baseVolume);
    EXPECT_FALSE(audio.music().audioSource().mute());

    preferences().SetInt(AudioManager::PREF_AUDIO_SFX, 1);
    preferences().SetInt(AudioManager::PREF_AUDIO_MUSIC, 7);
    // The reload applies both keys: effects come back with 1, while 7 mutes the music although it
    // is not zero. Muting a track that already plays differs from starting one while muted, which
    // is refused.
    audio.ReloadMuteStateFromPrefs();
    EXPECT_TRUE(audio.music().audioSource().mute()) << "Only 1 is on";
    EXPECT_TRUE(audio.music().isPlaying()) << "Muted music goes on unheard";
    audio.Play(Sound::ConfirmClick, 0);
    EXPECT_TRUE(IsPlaying(Sound::ConfirmClick));
}

TEST_F(Audio, QueuedRequestsStartOneAFrameAndOnlyOnce)
{
    audio.Setup();
    audio.Play(Sound::Applause);
    audio.Play(Sound::Applause);
    audio.Play(Sound::CrowdGoal);
    EXPECT_FALSE(IsPlaying(Sound::Applause)) << "Queued sounds wait for the frame";
    RunFrame();
    EXPECT_TRUE(IsPlaying(Sound::Applause));
    EXPECT_FALSE(IsPlaying(Sound::CrowdGoal));
    // Had the second applause request stayed in the queue, this frame would have taken it and the
    // goal would still be waiting.
    RunFrame();
    EXPECT_TRUE(IsPlaying(Sound::CrowdGoal)) << "The second request for the applause was dropped";
    // The applause began a frame earlier, so it is further along; a restart would have cost it
    // that lead.
    EXPECT_GT(Seconds(Sound::Applause), Seconds(Sound::CrowdGoal)) << "The applause was not started again";
}

TEST_F(Audio, SoundsStartedInOneFrameAreSpreadApart)
{
    audio.Setup();
    audio.Play(Sound::Applause, 0);
    audio.Play(Sound::CrowdGoal, 0);
    machine.RunFor(200ms);
    // The second sound of a frame starts one twentieth of a second late: after 200 ms the two
    // stand near 0.2 and 0.15.
    EXPECT_NEAR(Seconds(Sound::Applause) - Seconds(Sound::CrowdGoal), 0.05f, 0.001f);

    // The counter starts again with each frame.
    audio.Play(Sound::MoneySpend, 0);
    EXPECT_NEAR(Seconds(Sound::MoneySpend), 0, 0.001f);
    // As the third in a running count, this sound would wait 0.1 seconds and still be near 0 here.
    machine.RunFor(100ms);
    EXPECT_NEAR(Seconds(Sound::MoneySpend), 0.1f, 0.02f);
}

TEST_F(Audio, StoppingAllLeavesTheMusicPlaying)
{
    audio.Setup();
    audio.StartMusic();
    audio.Play(Sound::AmbientLocation, 0);
    audio.Play(Sound::MoneyCashed, 0);
    // No frame has run since the two starts, so the second sound is still within its start delay,
    // and StopAll must end that one too.
    audio.StopAll();
    EXPECT_TRUE(audio.music().isPlaying());
    EXPECT_FALSE(IsPlaying(Sound::AmbientLocation));
    EXPECT_FALSE(IsPlaying(Sound::MoneyCashed));
}

TEST_F(Audio, ThePlaylistGoesOnFromTrackToTrack)
{
    audio.Setup();
    audio.StartMusic();
    const float track = audio.music().audioSource().clip()->length();
    // The extra 100 ms cover the fraction lost in the cast and carry the clock past the track's
    // end, so the following track is only about 0.1 seconds old.
    machine.RunFor(std::chrono::milliseconds(static_cast<int>(track * 1000) + 100));
    EXPECT_TRUE(audio.music().isPlaying());
    EXPECT_LT(audio.music().audioSource().time(), 0.2f);
}

TEST_F(Audio, AMatchSilencesTheMusicUntilItEnds)
{
    audio.Setup();
    audio.StartMusic();
    machine.RunFor(1s);
    audio.OnMatchStart();
    EXPECT_TRUE(IsPlaying(Sound::AmbientLocation));
    EXPECT_TRUE(IsPlaying(Sound::AmbientCrowd));
    EXPECT_LT(audio.GetSound(Sound::AmbientLocation)->audioSource().volume(), 0.05f) << "The ground fades in";

    machine.RunFor(1600ms);
    EXPECT_FALSE(audio.music().isPlaying());
    // Stop, and not None, matters: a playlist step starts nothing on a stopped behaviour, but
    // would start a clip on one that never played.
    EXPECT_EQ(audio.music().state(), AudioBehaviour::State::Stop);
    EXPECT_FLOAT_EQ(audio.GetSound(Sound::AmbientLocation)->audioSource().volume(), 0.6f * AudioBehaviour::baseVolume);
    machine.RunFor(30s);
    EXPECT_FALSE(audio.music().isPlaying()) << "The playlist does not go on during a match";

    // A loop started during the match has to end with it, along with the two ambient sounds.
    audio.Play(Sound::CrowdGoalLoop, 0);
    audio.OnMatchEnd();
    audio.ChangeListener(AudioManager::ListenerType::All);
    EXPECT_TRUE(audio.music().isPlaying());
    // Long enough for the match sounds to fade out and the music to reach its full volume again.
    machine.RunFor(1600ms);
    for (const Sound sound : {Sound::AmbientLocation, Sound::AmbientCrowd, Sound::CrowdGoalLoop})
        EXPECT_FALSE(IsPlaying(sound)) << EnumName(sound);
    EXPECT_FLOAT_EQ(audio.music().audioSource().volume(), 0.5f * AudioBehaviour::baseVolume);
}

TEST_F(Audio, MusicTurnedOffBeforeAMatchComesBackWhenTurnedOnAfterIt)
{
    preferences().SetInt(AudioManager::PREF_AUDIO_MUSIC, 0);
    audio.Setup();
    audio.StartMusic();
    audio.OnMatchStart();
    // The muted start was refused, so the music has never played and the match had nothing to fade
    // out. Outside a match, this call would start a track on the next frame.
    audio.UnMute(Type::Music);
    machine.RunFor(2s);
    EXPECT_FALSE(audio.music().isPlaying()) << "Music that never played stays silent through the match";

    audio.Mute(Type::Music);
    audio.OnMatchEnd();
    machine.RunFor(1s);
    // The match is over by now, so turning the music on has its usual effect again.
    audio.UnMute(Type::Music);
    RunFrame();
    EXPECT_TRUE(audio.music().isPlaying());
}

TEST_F(Audio, OneListenerHearsAtATimeAndAnAdvertsVolumeIsGivenBack)
{
    audio.ChangeListener(AudioManager::ListenerType::All);
    EXPECT_TRUE(audio.listener(AudioManager::ListenerType::All)->enabled());
    EXPECT_FALSE(audio.listener(AudioManager::ListenerType::Camera)->enabled());
    audio.ChangeListener(AudioManager::ListenerType::Camera);
    EXPECT_FALSE(audio.listener(AudioManager::ListenerType::All)->enabled());
    EXPECT_TRUE(audio.listener(AudioManager::ListenerType::Camera)->enabled());

    scene::SoundListener::SetVolume(0.6f);
    audio.SaveVolume();
    // Stands for the advert's silence; the restore must bring back the saved 0.6, not this 0.
    scene::SoundListener::SetVolume(0);
    audio.RestoreVolume();
    EXPECT_FLOAT_EQ(scene::SoundListener::volume(), 0.6f);
    // The listener volume is static and outlives the fixture, so it is put back for the tests that
    // follow.
    scene::SoundListener::SetVolume(1);
}

}
