/*
 * Ticks off the tasks that prepare the club for its next fixture, and rewards the player's
 * progress once none is left open. A request counts only if it names the fixture of the current
 * record. CompleteTasks then adds the tasks that are done, and CompleteIfAllDone must follow it,
 * because it looks at the list that the first has just extended.
 */
#include "backend/career/Preparation.h"
#include "backend/career/StarterSteps.h"
#include "backend/functions/Family.h"
#include "model/competitions/LeagueUserData.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/goals/MatchPrepDatabase.h"
#include "model/team/Team.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

using Category = MatchPrepCategory;

/// These leave no trace in the records, so the player's word is taken for them.
constexpr Category kSeenOnlyByDevice[] = {Category::WatchAd, Category::Scout, Category::ReviewStrategies};

const MatchPrepDatabase& Tasks()
{
    return Databases::instance().matchPrepDatabase();
}

void CompleteTasks(Career& career, MatchPreparationUserData& preparation, std::span<const Category> categories)
{
    const auto team = career.BuildTeam();
    // The team and the time are taken once, so all the categories of a request are judged on the
    // same state.
    const CriteriaContext context{.team = team.get(), .now = career.now()};
    for (const Category category : categories)
    {
        const MatchPrepDatabaseEntry* task = Tasks().GetEntry(category);
        // This also keeps a category that is sent twice from being listed twice, or its advert
        // from being counted twice.
        if (!task || preparation.IsCompleted(task->id))
            continue;
        // A task that the records can show must meet its criteria. One with no criteria is not
        // done merely because the client says so, unless it is among those that only the device
        // sees.
        const bool isDone = ContainsElement(kSeenOnlyByDevice, category) ||
                            (!task->criteria.empty() && EvaluateCriteria(task->criteria, context));
        if (!isDone)
            continue;
        preparation.completedIDs.push_back(task->id);
        if (category == Category::WatchAd)
            career.stats().Add(PlayerStatsEnum::AdWatched);
    }
}

/// The last task is to have done all the others.
void CompleteIfAllDone(Career& career, MatchPreparationUserData& preparation)
{
    // The closing task is left out, or it would wait for itself and the preparation could never
    // end.
    const auto isOpen = [&](const MatchPrepDatabaseEntry& task) {
        return task.category != Category::MatchPrepCompleted && !preparation.IsCompleted(task.id);
    };
    // The flag lets what follows happen once for a record, however often the client repeats its
    // request.
    if (preparation.matchPrepCompleted || std::ranges::any_of(Tasks().data, isOpen))
        return;

    preparation.matchPrepCompleted = true;
    if (const MatchPrepDatabaseEntry* last = Tasks().GetEntry(Category::MatchPrepCompleted))
        preparation.completedIDs.push_back(last->id);
    career.stats().Add(PlayerStatsEnum::MatchPrepCompleted);
    CompleteStarterStep(career, PlayerMissionCriteria::CompletedMatchPreparation);
}

/// The answer always carries the record, which corrects a client that was looking at an earlier fixture's.
UserMatchPrepUpdateResult MarkCategoriesCompleted(Career& career, const RequestUserMatchPreparationUpdate& request)
{
    MatchPreparationUserData& preparation = EditPreparation(career);
    // Having no fixture is tested on its own, since a request that carried kNoMatch would
    // otherwise equal the record and pass.
    if (preparation.matchIndex == MatchPreparationUserData::kNoMatch || preparation.matchIndex != request.matchIndex)
        LogRefusal("That is not the next fixture");
    else
    {
        CompleteTasks(career, preparation, request.categories);
        CompleteIfAllDone(career, preparation);
    }
    return {career.Share<MatchPreparationUserData>(), career.Share<MissionUserData>(), career.Share<PlayerUserData>()};
}

}

void RegisterMatchPreparation(Handlers& handlers)
{
    // Round numbers come round again, so a record is not left lying until its own does.
    handlers.On(CareerEvent::Changed, [](Career& career) {
        if (career.HasEdited<LeagueUserData>())
            EditPreparation(career);
    });
    handlers.Add<AzureFunction::RequestMatchPrepMarkCategoryCompleted>(MarkCategoriesCompleted);
}

}
