/*
 * Runs label countdowns and slider movements as routines of the Shell. The entry points at the end
 * start them with their own handles and callbacks. A behaviour attached to the slider remembers
 * its running movement, so that the next one can stop it.
 */
#include "ui/controls/Timers.h"

#include "platform/core/FrameLoop.h"
#include "ui/controls/Shell.h"

#include <algorithm>

namespace GameUtility
{

namespace
{

const FrameTime& Frame()
{
    return FrameLoop::instance().frame();
}

Routine CountDown(TimeSpan time, std::function<void()> onZero, TimeFormatter format, scene::Label labels,
                  bool waitAtEnd)
{
    const double startedAt = Frame().time;
    labels.SetText(format(time));
    // Labels may be filled before they are shown, and without this wait the check below could end
    // the countdown at once.
    co_await EndOfFrame();
    while (true)
    {
        if (std::ranges::none_of(labels.Each(), &scene::Node::activeInHierarchy))
            co_return;
        // The time left is measured from the start, so late wake-ups don't add up. The formatter
        // must accept a time just below zero: a 10 second countdown that wakes at 10.02 passes it
        // -0.02 seconds.
        const auto elapsed = duration_cast<std::chrono::milliseconds>(SpanOfSeconds(Frame().time - startedAt));
        labels.SetText(format(time - elapsed));
        if (elapsed >= time)
            break;
        co_await WaitForRealSeconds(1);
    }
    if (waitAtEnd)
        co_await WaitForRealSeconds(1);
    // Labels that have been destroyed took the callback's owner with them.
    if (onZero && labels)
        onZero();
}

Routine Slide(EasingUtility::Easing easing, float start, float target, scene::Slider slider, float speed, float timer,
              std::function<void()> callback)
{
    // Progress runs from 0 to 1, so a speed of 2 takes half a second. A timer that starts at 1
    // goes straight to the target.
    while (slider && slider.normalizedValue() != target && timer < 1)
    {
        timer += Frame().deltaTime * speed;
        slider.SetNormalizedValue(EasingUtility::EaseByType(easing, start, target, timer));
        co_await NextFrame();
    }
    // Some curves miss their end.
    slider.SetNormalizedValue(target);
    if (callback)
        callback();
}

struct SliderMovement : scene::Behaviour
{
    using Behaviour::Behaviour;
    RoutineHandle routine;
};

}

RoutineHandle AutoUpdateTimer(TimeSpan time, std::function<void()> onTimerReachZero, TimeFormatter format,
                              scene::Label labels, bool waitAtEnd)
{
    return ui::Shell::instance().StartRoutine(
        CountDown(time, std::move(onTimerReachZero), std::move(format), std::move(labels), waitAtEnd));
}

void LerpSlider(EasingUtility::Easing easing, float start, float target, scene::Slider slider, float speed, float timer,
                std::function<void()> callback)
{
    SliderMovement* movement = scene::Attach<SliderMovement>(slider);
    // Two movements would both write the slider each frame, so the old one stops first, without
    // reaching its callback.
    if (movement)
        movement->routine.Stop();
    const RoutineHandle routine =
        ui::Shell::instance().StartRoutine(Slide(easing, start, target, slider, speed, timer, std::move(callback)));
    // One that ended at once may have started the next from its callback.
    if (movement && routine.IsRunning())
        movement->routine = routine;
}

}
