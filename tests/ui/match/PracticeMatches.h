#pragma once

#include "engine/match/PracticeMatch.h"
#include "engine/match/SimData.h"
#include "game/Game.h"
#include "game/match/MatchManager.h"
#include "model/team/Team.h"

#include <chrono>
#include <memory>

/// A match of the user's club against a practice side of rating 55, made as the game makes it and ready to run.
inline std::shared_ptr<engine::SimData> NewPracticeMatch(game::Game& game, int64_t id,
                                                         model::MatchMode mode = model::MatchMode::Quick)
{
    std::shared_ptr<engine::SimData> created;
    game.matchManager.CreateSimDataAsync(
        {.matchData = {.id = id, .x = "Vipers", .y = game.team().playfabID, .r = 0},
         .startTime = game.now() + std::chrono::hours(1),
         .loadType = game::MatchLoadType::CreateOnly,
         .matchMode = mode,
         .simulate = true,
         .opponent = std::make_shared<model::Team>(engine::MakeSide("Vipers", 55, int32_t(id)))},
        [&](std::shared_ptr<engine::SimData> match) { created = std::move(match); });
    game.matchManager.TryPrepareSimDataForRun(*created);
    return created;
}
