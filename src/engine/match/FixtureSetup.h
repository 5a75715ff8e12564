#pragma once

#include "engine/match/MatchSetup.h"

namespace engine
{

/// How one of the user's fixtures is played, on the device and by the backend alike, so that both reach one result.
/// Give the match the user's club first and the opponent second, whichever of them the fixture has at home.
inline MatchSetup SetupOfUsersFixture(const model::MatchData& fixture, model::MatchMode mode, DateTime startTime)
{
    return {
        .matchData = fixture,
        .matchMode = mode,
        .matchFormatType = MatchFormatType::T20,
        .startTime = startTime,
        .seed = fixture.GetSeed(),
        .userSide = UserSide::Home,
        // The first round of the league, and that of the play-offs too.
        .forceStartBatting = mode != model::MatchMode::Quick && fixture.r == 0,
    };
}

}
