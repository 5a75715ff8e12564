/*
 * Tasks that the user completes before a fixture are claimed with the backend here, and add up to
 * a preparedness between 0 and 1. CheckCompletion() finds the tasks whose criteria have come true
 * and sends them in one request, while MarkMatchPrepAsCompleted() claims a single one by name.
 * Both answers go through OnMatchPrepUpdated() into the save, and the watch on the record then
 * announces what is new. The record belongs to one fixture, identified by its round, so claims
 * made for an earlier round have to be told apart.
 */
#include "game/career/MatchPreparationManager.h"

#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "foundation/util/Collections.h"
#include "game/career/LeagueManager.h"
#include "game/match/CurrentSeason.h"
#include "game/match/LiveMatchManager.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/goals/MatchPrepDatabase.h"
#include "services/Services.h"

namespace game
{
namespace
{

using namespace contract;
using namespace model;

// After a failure at 12:00:00, CheckCompletion() sends nothing until 12:00:10, however often it is
// called.
constexpr std::chrono::seconds kPauseAfterFailure{10};

const MatchPrepDatabase& Tasks()
{
    return Databases::instance().matchPrepDatabase();
}

}

MatchPreparationManager::MatchPreparationManager(Game& game) : BaseGameManager(game)
{
    Watch<MatchPreparationUserData>([this](const MatchPreparationUserData* former) { OnRecord(former); });
}

void MatchPreparationManager::OnStart()
{
    BaseGameManager::OnStart();
    // The screens are told when the record belongs to the coming fixture. A record for round 4
    // qualifies if the next round is 4, or if none is known, but not if it is 5.
    const CareerLeagueData* season = CurrentSeason(save());
    const auto& record = save().matchPrepUserData;
    if (season && season->progress == LeagueProgress::LeagueInProgress && record &&
        NextRound().value_or(record->matchIndex) == record->matchIndex)
        mGame.screens.Send(RefreshNextMatch{});
    SetReady();
}

bool MatchPreparationManager::IsPreparing() const
{
    const CareerLeagueData* season = CurrentSeason(save());
    return season && season->IsRunning() && !mGame.liveMatchManager.HasLiveMatch();
}

std::optional<int> MatchPreparationManager::NextRound() const
{
    const auto fixture = mGame.leagueManager.GetNextCareerMatchData();
    return fixture ? std::optional(fixture->r) : std::nullopt;
}

void MatchPreparationManager::CheckCompletion(std::vector<MatchPrepCategory> categories)
{
    const auto& record = save().matchPrepUserData;
    // The flag keeps a second check from sending the same tasks again before the first answer is
    // in.
    if (!record || !IsPreparing() || m_WaitingForResponse || mGame.now() < mPausedUntil)
        return;

    RequestUserMatchPreparationUpdate request;
    request.matchIndex = NextRound().value_or(MatchPreparationUserData::kNoMatch);
    // Claims for another fixture would make IsNewlyMet() turn those tasks down, so they are
    // cleared before the categories are filtered below. This changes the record in the save
    // itself, ahead of the backend's answer.
    if (record->matchIndex != request.matchIndex)
        record->completedIDs.clear();

    // An empty list means the category of each task in the database.
    if (categories.empty())
        categories = Select(Tasks().data, &MatchPrepDatabaseEntry::category);
    request.categories = Where(categories, [this](MatchPrepCategory category) { return IsNewlyMet(category); });
    if (request.categories.empty())
        return;

    // Both handlers must clear this. While it is set, CheckCompletion() sends nothing and
    // GetPreparedness01() gives 0.
    m_WaitingForResponse = true;
    const auto onResult = [this](const std::shared_ptr<UserMatchPrepUpdateResult>& result) {
        OnMatchPrepUpdated(result);
    };
    const auto onError = [this](const BackendError& error) {
        m_WaitingForResponse = false;
        mPausedUntil = mGame.now() + kPauseAfterFailure;
        client::PlayfabUtilities::OnErrorCallback(error);
    };
    client::Execute<AzureFunction::RequestMatchPrepMarkCategoryCompleted>(request, mLifetime, onResult,
                                                                          {.onError = onError});
}

bool MatchPreparationManager::IsNewlyMet(MatchPrepCategory category) const
{
    // A task without criteria is never met by itself, and is left to MarkMatchPrepAsCompleted().
    // The criteria are evaluated last, after the cheaper checks.
    const MatchPrepDatabaseEntry* task = Tasks().GetEntry(category);
    return task && !IsCategoryClaimed(category) && !task->criteria.empty() &&
           EvaluateCriteria(task->criteria, mGame.criteriaContext());
}

void MatchPreparationManager::MarkMatchPrepAsCompleted(MatchPrepCategory category, std::function<void()> onCompletion)
{
    // Without a coming fixture, or during a live match, nothing is sent and the completion does
    // not run.
    const std::optional<int> round = NextRound();
    if (!round || !IsPreparing())
        return;
    // What was claimed for an earlier fixture does not stand in the way.
    const bool isClaimed = IsCategoryClaimed(category) && save().matchPrepUserData->matchIndex == *round;
    // MatchPrepCompleted is let through even when it has been claimed for this round, so it can be
    // sent again.
    if (isClaimed && category != MatchPrepCategory::MatchPrepCompleted)
        return;

    const auto onResult = [this, onCompletion](const std::shared_ptr<UserMatchPrepUpdateResult>& result) {
        OnMatchPrepUpdated(result);
        client::RunIfSet(onCompletion);
    };
    client::Execute<AzureFunction::RequestMatchPrepMarkCategoryCompleted>({{}, {category}, *round}, mLifetime,
                                                                          onResult);
}

void MatchPreparationManager::OnMatchPrepUpdated(const std::shared_ptr<UserMatchPrepUpdateResult>& result)
{
    // Cleared before Apply(), so that whoever reads GetPreparedness01() in response to the new
    // record gets the real value and not 0.
    m_WaitingForResponse = false;
    mGame.Apply(result);
    OnPreparednessUpdated();
}

void MatchPreparationManager::OnRecord(const MatchPreparationUserData* former) const
{
    // A copy of the pointer, which keeps this record alive even if a handler of the message below
    // replaces the one in the save.
    const auto record = save().matchPrepUserData;
    mGame.screens.Send(RefreshNextMatch{});
    // The first record to arrive has nothing to be compared with, so its old claims raise no
    // banners.
    if (!former)
        return;

    // Within one fixture, a banner is shown for each newly claimed task: from IDs 1 and 2 to 1, 2
    // and 5, just 5 gets one. Across fixtures the lists have nothing to do with each other.
    if (record->matchIndex == former->matchIndex)
        for (const int id : record->completedIDs)
            if (const MatchPrepDatabaseEntry* task = Tasks().GetEntry(id); task && !former->IsCompleted(id))
                mGame.dialogs.Show(MatchPrepBanner{task->category});
    // Sent on the change from incomplete to complete, so a record that arrives again unchanged is
    // not counted twice.
    if (record->matchPrepCompleted && !former->matchPrepCompleted)
        services::Services::instance().analytics.firebase.SendBasicEvent(
            services::FirebaseAnalyticsEvents::MATCH_PREP_COMPLETED);
}

// The round is not looked at here. A caller to whom it matters compares matchIndex itself, as
// MarkMatchPrepAsCompleted() does.
bool MatchPreparationManager::IsCategoryClaimed(MatchPrepCategory category) const
{
    const MatchPrepDatabaseEntry* task = Tasks().GetEntry(category);
    const auto& record = save().matchPrepUserData;
    return task && record && record->IsCompleted(task->id);
}

float MatchPreparationManager::GetPreparedness01() const
{
    if (!IsPreparing() || m_WaitingForResponse)
        return 0;
    const float points = Sum(Tasks().data, [this](const MatchPrepDatabaseEntry& task) {
        return IsCategoryClaimed(task.category) ? task.preparednessPoints : 0;
    });
    // The points may add up to more than a full bar: 0.5, 0.5 and 0.25 make 1.25, which is given
    // as 1.
    return std::clamp(points, 0.0f, 1.0f);
}

}
