#pragma once

#include "engine/match/MatchFormat.h"
#include "engine/match/MatchVocabulary.h"
#include "engine/match/strategy/SimOrdersManager.h"
#include "model/competitions/MatchData.h"
#include "model/design/MatchMode.h"
#include "platform/core/DateTime.h"

namespace engine
{

ENUM(MatchState, None, CoinFlip, InningFirstHalf, InningFirstHalfFinished, InningSecondHalf, Finished);

/// Which side the user manages. The computer runs any other.
ENUM(UserSide, None = -1, Home, Away);

/// The developer's switches as one match sees them. `DebugUtility` says what each does.
struct MatchSwitches
{
    bool matchTestingRunning = false;
    bool skipMatches = false;
    bool useAI = true;
    bool useAIForPlayer = false;
    bool usePlayerTeamBoosts = true;
    bool useTeamBoosts = true;
    bool mirrorMatch = false;
    bool testingSimulator = false;
    bool matchResultsGenerationRawTeamRatings = false;
    /// A skipped match still shows its best balls, and every four takes an extra draw. The feature toggles ask for it
    /// with a match mode beyond the named ones.
    bool showHighlights = false;

    /// As the developer's menu has them now.
    static MatchSwitches Current();
};

/// How a match is being run at the moment. It never changes the result.
struct RunMode
{
    /// A ball counts as shown as soon as it is decided.
    bool skipMatch = false;
    bool liveCommentary = false;
};

/// All that a match follows from, apart from its two teams. It is what a match's save file keeps.
struct MatchSetup
{
    /// The fixture.
    model::MatchData matchData = {};
    model::MatchMode matchMode = model::MatchMode::Quick;
    MatchFormatType matchFormatType = MatchFormatType::T20;
    /// How far the match had come when `SimData::GetSetup` was asked. A new match starts from `None` all the same.
    MatchState state = MatchState::None;
    bool isWet = false;
    PitchType pitchType = PitchType::Grass;
    DateTime startTime = {};
    /// A fixture's is `MatchData::GetSeed`.
    int32_t seed = -1;
    UserSide userSide = UserSide::None;
    /// The user wins the toss and bats. It is for the league's first round; a quick match ignores it.
    bool forceStartBatting = false;
    SimOrdersManager orders = {};

    RECORD(MatchSetup, matchData, matchMode, matchFormatType, state, isWet, pitchType, startTime, seed, userSide,
           forceStartBatting, orders);

    /// Not saved.
    MatchSwitches switches = {};
};

}
