/*
 * Stands in for the live match screen and appends the calls it receives to one list in order, for
 * tests to count. Playback's questions about notifications and the intro are answered from state
 * that the test sets, so a test can hold playback at a notification or at the intro and then
 * release it.
 */
#pragma once

#include "engine/delivery/BallState.h"
#include "presentation/ports/MatchScreen.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace presentation
{

/// A live match screen that writes down what it is told. A notification that a test holds open stays visible until
/// the test closes it; every other closes at once.
class RecordingMatchScreen final : public MatchScreen
{
public:
    struct Call
    {
        std::string name;
        // Not owned, and null for calls without a ball. It points at the match's own ball, so
        // reading it later shows the ball as it is then, and the match has to be still alive.
        const engine::BallState* ball = nullptr;
        MatchNotificationType notification = MatchNotificationType::None;
    };

    void OnNewBallStart() override { calls.push_back({"OnNewBallStart"}); }
    void OnNewBall(const engine::BallState& ball) override { calls.push_back({"OnNewBall", &ball}); }
    void ShowOutcomeOnPlayerWidgets(const engine::BallState& ball) override
    {
        calls.push_back({"ShowOutcomeOnPlayerWidgets", &ball});
    }

    void OpenNotification(const engine::BallState& ball) override
    {
        using enum engine::Outcome;
        // Only the two boundaries have a notification here. A dot ball or a wicket becomes None,
        // which the other overload drops without recording it.
        const MatchNotificationType type = ball.outcome == FourRunsBoundary  ? MatchNotificationType::FourBoundary
                                           : ball.outcome == SixRunsBoundary ? MatchNotificationType::SixBoundary
                                                                             : MatchNotificationType::None;
        OpenNotification(type, &ball);
    }
    void OpenNotification(MatchNotificationType type, const engine::BallState* ball) override
    {
        if (type == MatchNotificationType::None)
            return;
        calls.push_back({"OpenNotification", ball, type});
        // Types that are not held never become visible, so holdOpen has to be filled before the
        // notification opens.
        if (holdOpen.contains(type))
            visible[type] = true;
    }
    bool IsWaitableNotificationVisible(MatchNotificationType type) const override
    {
        const auto found = visible.find(type);
        return found != visible.end() && found->second;
    }
    bool IsAnyWaitableNotificationVisible() const override
    {
        // A closed notification stays in the map as false, so the values count and not whether the
        // map is empty.
        return std::ranges::any_of(visible, [](const auto& entry) { return entry.second; });
    }
    void Close(MatchNotificationType type) { visible[type] = false; }

    void ShowIntro() override { calls.push_back({"ShowIntro"}); }
    bool IsIntroReady() const override { return introReady; }
    void HideIntro() override { calls.push_back({"HideIntro"}); }
    void OnIntroComplete() override { calls.push_back({"OnIntroComplete"}); }

    int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(calls, name, &Call::name)); }
    int CountNotifications(MatchNotificationType type) const
    {
        return static_cast<int>(std::ranges::count(calls, type, &Call::notification));
    }

    std::vector<Call> calls;
    std::set<MatchNotificationType> holdOpen;
    std::map<MatchNotificationType, bool> visible;
    bool introReady = true;
};

}
