/*
 * Assembles the whole game around one virtual clock and moves it a frame at a time. RunFrame is
 * the one place here that advances the clock, and RunUntil and RunFor are loops over it, so their
 * limits count game time, not real time.
 */
#include "drive/DrivenGame.h"

#include "ui/interface/GameCatalogue.h"
#include "ui/interface/StandInOverlays.h"

namespace drive
{

namespace
{

backend::BackendOptions Inline(const device::LocalDevice& device)
{
    // isPaid points into device, so device must outlive the backend; the order of DrivenGame's
    // members sees to that.
    return {.runInline = true,
            .seed = 1,
            .isPaid = std::bind_front(&device::LocalPurchasingService::IsPaid, &device.purchasing),
            .startsOnUnusableFile = true,
            .hasPlayedBefore = device.system.HasUniqueIdentifier()};
}

scene::Window::Mode WindowMode()
{
    return scene::Window::HasDisplay() ? scene::Window::Mode::Driven : scene::Window::Mode::Offscreen;
}

}

DrivenGame::DrivenGame(VirtualClock& virtualClock, const Launch& launch)
    : clock(virtualClock), platform(clock, launch.dataFolder, launch.settings), backend(platform, Inline(device)),
      window({.mode = WindowMode(), .width = launch.width, .height = launch.height}), interface(ui::GameCatalogue()),
      runner(backend, {interface, interface, stage, interface})
{
    // As in the game: the splash gives way once the session's first screen has come up.
    stage.isFrontDoorShown = [this] { return interface.currentScreen() != game::Screen::None; };
    ui::StandInOverlays& overlays = ui::StandInOverlays::Open(device.ads, device.purchasing);
    interface.takesBackKey = [&overlays] { return overlays.TakeBackKey(); };
    device.device.application.Quitting.Connect(mLifetime, [this] { hasQuit = true; });
    backend.RecoverGuest([this] { return device.system.UniqueIdentifier(); });
}

void DrivenGame::RunFrame()
{
    // The backend finishes its work first, so that a frame meets the same answers in every run.
    backend.WaitUntilIdle();
    clock.Advance(kFrame);
    platform.loop.RunFrame();
}

bool DrivenGame::RunUntil(const std::function<bool()>& condition, TimeSpan limit)
{
    // The condition is tested before the first frame and before the limit, so one that already
    // holds costs no time.
    for (const TimeSpan end = clock.RealTime() + limit; !condition(); RunFrame())
        if (clock.RealTime() >= end)
            return false;
    return true;
}

void DrivenGame::RunFor(TimeSpan span)
{
    // Runs whole frames: 100 ms takes six of 16.667 ms.
    for (const TimeSpan end = clock.RealTime() + span; clock.RealTime() < end;)
        RunFrame();
}

}
