#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"

namespace model
{

/// The large phases of the game.
ENUM(GameStateType, GameReadyState, FrontendState, MatchSimulationState, QuickMatchState, NewGameState, EndSeasonState,
     PostMatchCompetitionState, None);

ENUM(EndSeasonStep, None, SeasonResultsScreen, Exit);

/// `Count` stands for no step.
ENUM(NewGameStep, TutorialStages, GuidedTutorial, Exit, Count);

/// Where in the game a career resumes.
struct GameStateUserData
{
    GameStateType previousState = GameStateType::GameReadyState;
    EndSeasonStep postSeasonCurrentState = EndSeasonStep::None;
    EndSeasonStep postSeasonPreviousState = EndSeasonStep::None;
    NewGameStep newGameCurrentState = NewGameStep::Count;

    RECORD(GameStateUserData, previousState, postSeasonCurrentState, postSeasonPreviousState, newGameCurrentState);
};

}
