/*
 * Copies the developer's global switches into one value, so that a later change in the menu does
 * not reach whoever holds the copy.
 */
#include "engine/match/MatchSetup.h"

#include "foundation/util/Debug.h"
#include "model/design/FeatureToggleDesignData.h"

namespace engine
{

MatchSwitches MatchSwitches::Current()
{
    // `showHighlights` alone comes from the feature toggles, and it rests on the order of
    // `MatchMode`: only modes after `Quick` turn it on.
    return {
        .matchTestingRunning = DebugUtility::matchTestingRunning,
        .skipMatches = DebugUtility::skipMatches,
        .useAI = DebugUtility::useAI,
        .useAIForPlayer = DebugUtility::useAIForPlayer,
        .usePlayerTeamBoosts = DebugUtility::usePlayerTeamBoosts,
        .useTeamBoosts = DebugUtility::useTeamBoosts,
        .mirrorMatch = DebugUtility::mirrorMatch,
        .testingSimulator = DebugUtility::testingSimulator,
        .matchResultsGenerationRawTeamRatings = DebugUtility::matchResultsGenerationRawTeamRatings,
        .showHighlights = model::FeatureToggleDesignData::instance()->matchMode > model::MatchMode::Quick,
    };
}

}
