/*
 * Adds the game's own names to the engine's criteria: the clubs of a match, the match in view, the
 * next opponent, energy, the tutorial and the store's cohorts. Each name is tied to a function
 * that reads the context or the running game when it is looked up, not when the table is built.
 * That is why one static table can serve one game after another, though the names that go through
 * Game::instance() need a game to exist.
 */
#include "game/GameCriteria.h"

#include "engine/match/SimData.h"
#include "engine/match/criteria/MatchCriteria.h"
#include "foundation/util/Debug.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/StoreManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchManager.h"
#include "game/ports/Tutorial.h"
#include "game/states/EndSeasonState.h"
#include "game/states/GameStateManager.h"
#include "game/states/PostCompetitionMatchState.h"
#include "model/criteria/CriteriaResolvers.h"

namespace game
{
namespace
{

using namespace model;
using Context = const CriteriaContext&;

MatchManager& Matches()
{
    return Game::instance().matchManager;
}

/// The match that the screens are looking back on, or else the match manager.
CriteriaObject MatchInView()
{
    const GameStateManager& states = Game::instance().gameStateManager;
    // The states' histories count only while the match manager has no finished match and no match
    // testing is running. Otherwise the manager answers, whatever the state.
    if (!DebugUtility::matchTestingRunning && !Matches().isMatchFinished())
    {
        if (states.GetState() == PostCompetitionMatchState::kState)
            return &states.GetState<PostCompetitionMatchState>().matchHistory();
        if (states.GetState() == EndSeasonState::kState)
            return &states.GetState<EndSeasonState>().matchHistory();
    }
    return &Matches();
}

const Team* ClubInSlot(Context context, int slot)
{
    // A simulation in the context goes before the match manager, so criteria judged during a match
    // see the clubs as the simulation has them. Slot 0 is the home club, slot 1 the away club.
    if (const auto* match = context.simulation.As<engine::SimData>())
        return &match->teams()[slot]->team;
    return slot == 0 ? Matches().GetHomeTeam() : Matches().GetAwayTeam();
}

void AddMatchNames(CriteriaResolvers& resolvers)
{
    resolvers.AddRoot(Criteria::HomeTeam, [](Context context) { return ClubInSlot(context, 0); });
    resolvers.AddRoot(Criteria::AwayTeam, [](Context context) { return ClubInSlot(context, 1); });
    resolvers.AddRoot(Criteria::Match, MatchInView);
    resolvers.AddRoot(Criteria::CurrentMatch, [] { return Matches().GetCurrentMatchHistoryData(); });
    resolvers.AddRoot(Criteria::MatchResult, [](Context context) {
        // The result is asked for by the id of the context's own club, so this name needs a
        // context with a team.
        return Required(Matches().GetCurrentMatchHistoryData(), "current match")
            .GetResult(context.RequireTeam().playfabID);
    });
    resolvers.AddRoot(Criteria::NextOpponentTeam, [] {
        return Game::instance().liveMatchManager.matchSimAppNotifications.nextMatchOpponentTeam();
    });
}

void AddStoreNames(CriteriaResolvers& resolvers)
{
    // Nothing is kept between lookups: a criterion that uses all three names has the bundle
    // calculated three times.
    const auto cohort = [] { return Game::instance().storeManager.CalculateCohortBundle(); };
    resolvers.AddRoot(Criteria::InstallDay, [cohort] { return cohort().installDay; });
    resolvers.AddRoot(Criteria::DSP, [cohort] { return cohort().daysSincePurchase; });
    resolvers.AddRoot(Criteria::TotalRevenue, [cohort] { return cohort().totalRevenue; });
}

}

const CriteriaResolvers& GameCriteria()
{
    static const CriteriaResolvers table = [] {
        // The engine's names are copied in first, and the game's are added to that copy alone.
        CriteriaResolvers resolvers = engine::EngineCriteria();
        AddMatchNames(resolvers);
        resolvers.AddRoot(Criteria::UserEnergy, [] { return Game::instance().financesManager.energy(); });
        // Despite its name, it holds while a tutorial is running.
        resolvers.AddRoot(Criteria::TutorialCompleted, [] { return Game::instance().tutorial.isTutorialActive(); });
        AddStoreNames(resolvers);
        return resolvers;
    }();
    return table;
}

}
