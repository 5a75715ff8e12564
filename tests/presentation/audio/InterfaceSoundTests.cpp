/*
 * Loads a layout into a window, presses or shows its nodes, and asks the audio manager which
 * sounds are playing. Two routes to a sound are covered: the click sound that serves a window's
 * buttons, and a trigger behaviour attached to one node by code or by the layout. Sounds are
 * started by a click or by showing a node, and a frame is run before the check that they play. The
 * fixture holds the window, layout and manager for all four tests.
 */
#include "AudioTestFixture.h"
#include "platform/device/Device.h"
#include "platform/scene/Elements.h"
#include "platform/scene/Window.h"
#include "presentation/audio/ButtonClickSound.h"
#include "presentation/audio/UIAudioTrigger.h"
#include "support/TestWindow.h"

namespace
{

using namespace presentation;
using Mode = UIAudioTrigger::PlayMode;

struct InterfaceSounds : AudioTest
{
    InterfaceSounds() { audio.Setup(); }

    // Hands the window back so that the registration can sit inside the initialiser of layout: the
    // behaviour's name has to be known before Load reads a layout that uses it.
    static scene::Window& Registered(scene::Window& window)
    {
        window.RegisterBehaviour<UIAudioTrigger>("UIAudioTrigger");
        return window;
    }
    // The body runs before the members are destroyed, so the window can still be asked; a layout
    // warning fails whichever test raised it.
    ~InterfaceSounds() override { EXPECT_THAT(window.layoutWarnings(), testing::IsEmpty()); }

    bool IsPlaying(Sound sound) const { return audio.GetSound(sound)->isPlaying(); }

    device::LocalDevice phone;
    // In the mode of the drawn tests that run after it: a process keeps the first window's way of drawing.
    scene::Window window{
        {.mode = TestWindow::IsDrawn() ? scene::Window::Mode::Driven : scene::Window::Mode::Offscreen}};
    // Members are built in this order: window, layout, the two buttons, then audio. The buttons
    // look themselves up in layout, so they must stay below it.
    scene::Node layout = Registered(window).Load("AudioTriggerTest", window.canvas());
    scene::Button confirm{layout.Find("confirm")};
    scene::Button locked{layout.Find("locked")};
    AudioManager audio;
};

TEST_F(InterfaceSounds, OnlyAControlThatTakesPressesClicks)
{
    ButtonClickSound::OnPointerClick(locked);
    ButtonClickSound::OnPointerClick(scene::Node());
    RunFrame();
    EXPECT_FALSE(IsPlaying(Sound::ConfirmClick));

    ButtonClickSound clicks(window);
    confirm.Click();
    RunFrame();
    EXPECT_TRUE(IsPlaying(Sound::ConfirmClick));
}

TEST_F(InterfaceSounds, AClickTriggerShownManyTimesPlaysOncePerClick)
{
    // Hiding and showing three times would pile up click handlers if enabling added one without
    // disabling removing it.
    auto* trigger = scene::Attach<UIAudioTrigger>(
        confirm, UIAudioTrigger::Settings{.playMode = Mode::OnButtonClick, .sound = Sound::Applause});
    for (int i = 0; i < 3; ++i)
    {
        confirm.SetActive(false);
        confirm.SetActive(true);
    }
    // Were it registered more than once, the second call of the click would get through.
    trigger->IgnoreNextPlayCall();
    confirm.Click();
    RunFrame();
    EXPECT_FALSE(IsPlaying(Sound::Applause));
    // Sound::Count stands for no sound played yet; the swallowed call must not be recorded.
    EXPECT_EQ(trigger->lastSoundPlayed(), Sound::Count);

    confirm.Click();
    RunFrame();
    EXPECT_TRUE(IsPlaying(Sound::Applause));
    EXPECT_EQ(trigger->lastSoundPlayed(), Sound::Applause);
}

TEST_F(InterfaceSounds, ATriggerCanStopItsSoundWhenHidden)
{
    // Hidden before the trigger is attached, so that attaching cannot count as being shown.
    confirm.SetActive(false);
    scene::Attach<UIAudioTrigger>(
        confirm,
        UIAudioTrigger::Settings{.playMode = Mode::OnEnable, .sound = Sound::MoneyCashed, .stopSoundOnDisable = true});
    RunFrame();
    EXPECT_FALSE(IsPlaying(Sound::MoneyCashed)) << "Hidden, it plays nothing";
    confirm.SetActive(true);
    RunFrame();
    EXPECT_TRUE(IsPlaying(Sound::MoneyCashed));
    confirm.SetActive(false);
    // No frame is run first: the stop has to take effect within SetActive itself.
    EXPECT_FALSE(IsPlaying(Sound::MoneyCashed));
}

TEST_F(InterfaceSounds, ALayoutGivesATriggerItsSoundAndMode)
{
    const scene::Node panel = layout.Find("panel");
    const UIAudioTrigger* trigger = panel.GetBehaviour<UIAudioTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->settings.sound, Sound::TutorialHighlight);
    EXPECT_EQ(trigger->settings.playMode, Mode::OnEnable);
    EXPECT_TRUE(trigger->settings.stopSoundOnDisable);
    RunFrame();
    EXPECT_FALSE(IsPlaying(Sound::TutorialHighlight)) << "Hidden, it is silent";

    panel.SetActive(true);
    RunFrame();
    EXPECT_TRUE(IsPlaying(Sound::TutorialHighlight));
}

}
