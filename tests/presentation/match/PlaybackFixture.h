/*
 * Runs a seeded match through SimManager on a virtual clock and reduces a match to text, so that a
 * watched match can be compared with the same one played without a screen. Watch starts the
 * playback, RunFrame and RunUntil move time on, and Skip plays an equal setup straight through.
 */
#pragma once

#include "RecordingMatchScreen.h"
#include "engine/match/PracticeMatch.h"
#include "engine/match/statistics/MatchHistory.h"
#include "foundation/json/Serialise.h"
#include "presentation/match/SimManager.h"
#include "support/TestPlatform.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace presentation
{

/// Everything that a match has come to, ball by ball.
inline std::string ScorecardOf(const engine::SimData& match)
{
    std::string text = Serialise(engine::BuildMatchHistoryEntry(match));
    for (const engine::BallState* ball : match.FindBallStates([](const engine::BallState&) { return true; }))
        text += fmt::format(" {}/{}", ToIndex(ball->outcome), ball->runs);
    // The state of the random generator is part of the text, so two matches with equal scores
    // still differ if one drew more numbers than the other.
    return text + fmt::format("\n{:x} {:x}", match.random().s0(), match.random().s1());
}

/// A watched league match on a virtual clock, with the live match screen written down. The test plays the live
/// widget's part of going on from half time.
class PlaybackTest : public testing::Test
{
protected:
    using Speed = engine::SimSpeed;
    using SpeedSource = engine::SimTimeManager::SpeedSource;

    ~PlaybackTest() override { EXPECT_THAT(machine.log.Errors(), testing::IsEmpty()); }

    engine::MatchSetup SetupOf(int32_t seed, engine::MatchFormatType format = engine::MatchFormatType::T10) const
    {
        return {.matchMode = model::MatchMode::Live,
                .matchFormatType = format,
                .seed = seed,
                .userSide = engine::UserSide::Home};
    }

    std::shared_ptr<engine::SimData> Watch(const engine::MatchSetup& setup, Speed speed = Speed::ExtremeFast)
    {
        std::shared_ptr<engine::SimData> match = sides.Create(setup);
        match->SetState(engine::MatchState::CoinFlip);
        playback.OnStart(match);
        playback.timeManager.SetSpeed(speed, SpeedSource::Player);
        return match;
    }

    std::unique_ptr<engine::SimData> Skip(const engine::MatchSetup& setup) const { return sides.Play(setup); }

    void RunFrame()
    {
        // The match is left to finish its routines before the second half is set, so the last ball
        // of the first half is not cut short. Watch made the object non-const, which makes the
        // cast valid.
        const engine::SimData* match = playback.simData();
        if (match && match->state() == engine::MatchState::InningFirstHalfFinished && !playback.HasActiveRoutines())
            const_cast<engine::SimData*>(match)->SetState(engine::MatchState::InningSecondHalf);
        machine.RunFrames();
    }

    /// False when the limit of virtual time passes first.
    bool RunUntil(const std::function<bool()>& condition, TimeSpan limit = std::chrono::minutes(2))
    {
        // The condition is tested before each frame, so one that already holds costs no time; the
        // check after the loop covers the last frame run.
        for (TimeSpan spent{}; spent < limit; spent += TestPlatform::kFrame)
        {
            if (condition())
                return true;
            RunFrame();
        }
        return condition();
    }

    double Now() const { return Platform::instance().loop.frame().time; }

    // The order matters: machine is built first and destroyed last, and screen outlives the
    // playback that points to it.
    TestPlatform machine;
    engine::PracticeSides sides;
    RecordingMatchScreen screen;
    SimManager playback{&screen};
};

}
