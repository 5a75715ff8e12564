#pragma once

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "model/team/SideBuilder.h"
#include "model/team/Team.h"

namespace engine
{

inline model::Team MakeSide(const std::string& name, float rating, int32_t seed)
{
    return {name, model::SideBuilder::BuildSide(name, {model::SideBuilder::PickPlayers(rating, seed), name})};
}

/// Two clubs to play matches between.
struct PracticeSides
{
    model::Team home = MakeSide("Hawks", 60, 1);
    model::Team away = MakeSide("Vipers", 60, 2);

    std::unique_ptr<SimData> Create(MatchSetup setup) const
    {
        return std::make_unique<SimData>(std::move(setup), home, away);
    }

    std::unique_ptr<SimData> Play(MatchSetup setup, const StopAt& stop = {}) const
    {
        auto match = Create(std::move(setup));
        match->CompleteMatch(stop);
        return match;
    }

    /// A league match that the user has begun to watch, with his side, the home side, about to bat.
    std::unique_ptr<SimData> Begin(MatchFormatType format = MatchFormatType::T20) const
    {
        auto match = Create({.matchMode = model::MatchMode::Live,
                             .matchFormatType = format,
                             .seed = 1,
                             .userSide = UserSide::Home,
                             .forceStartBatting = true});
        match->SetState(MatchState::CoinFlip);
        return match;
    }
};

/// Ends the showing of the current ball, as the playback does.
inline void FinishShowing(SimData& match)
{
    BallState& ball = *match.GetCurrentBall();
    ball.MarkVisualsShown(ball.timeStamp + std::chrono::seconds(7));
    ball.ClearCalculationsData();
    ball.ApplyOutcome();
}

/// Plays the next balls with the given outcomes, going straight through half time. A bye of either kind is two runs,
/// and the fielder is the side's first.
inline void Bowl(SimData& match, std::initializer_list<Outcome> outcomes, int times = 1)
{
    using enum Outcome;
    static const std::map<Outcome, int> runsOf = {{SingleRun, 1},        {DoubleRun, 2},       {TripleRun, 3},
                                                  {FourRunsBoundary, 4}, {SixRunsBoundary, 6}, {Bye, 2},
                                                  {LegBye, 2},           {NoBall, 1},          {Wide, 1}};
    for (int round = 0; round < times; ++round)
        for (const Outcome outcome : outcomes)
        {
            if (match.state() == MatchState::InningFirstHalfFinished)
                match.SetState(MatchState::InningSecondHalf);
            const SimTeam& batting = *match.GetTeam(true);
            const SimTeam& bowling = *match.GetTeam(false);

            BallState& ball = *match.GetCurrentBall();
            ball.outcome = outcome;
            ball.runs = runsOf.contains(outcome) ? runsOf.at(outcome) : 0;
            ball.wickets = outcome <= WicketStumped;
            ball.extraRuns = outcome >= Bye ? ball.runs : 0;
            ball.batterIndex = batting.IndexOf(batting.currentBatter());
            ball.nonStrikerBatterIndex = batting.IndexOf(batting.otherBatter());
            ball.bowlerIndex = bowling.IndexOf(bowling.currentBowler);
            ball.wicketKeeperIndex = bowling.IndexOf(bowling.wicketKeeper);
            ball.fielderIndex = 0;
            ball.visualsShown = true;
            match.OnUpdate();
        }
}

}
