/*
 * Runs training sessions in a fixed list of slots. Start fills an empty slot, Rush shortens the
 * session with an advert or ends it for Influence, and Collect empties the slot and gives the card
 * its focus at the cost of fitness. Each pairs with a check that CheckThen runs just before it,
 * and the changes rely on that: they use the slot, job or session that the check has found without
 * testing for it again.
 */
#include "backend/career/Preparation.h"
#include "backend/career/StarterSteps.h"
#include "backend/functions/Family.h"
#include "model/cards/Cricketer.h"
#include "model/design/DesignData.h"
#include "model/team/TrainingEffect.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

TrainingResult Answer(Career& career)
{
    return {
        .trainingUserData = career.Share<TrainingUserData>(),
        .fitnessUserData = career.Share<FitnessUserData>(),
        .financeModifyResult = career.wallet().Result(),
        .playerUserData = career.Share<PlayerUserData>(),
        .missionUserData = career.Share<MissionUserData>(),
        .matchPreparationUserData = career.Share<MatchPreparationUserData>(),
    };
}

/// A call that is sent again is told how things stand, and one that the rules do not allow is refused.
template <class Request>
auto CheckThen(Refusal (*check)(Career&, const Request&), void (*change)(Career&, const Request&))
{
    // The two function pointers are captured by value, because the handler runs long after
    // CheckThen has returned.
    return [=](Career& career, const Request& request) {
        if (!career.isResend())
        {
            if (const auto refusal = check(career, request))
                return Refused<TrainingResult>(*refusal);
            change(career, request);
        }
        return Answer(career);
    };
}

TrainingJob& EditJob(Career& career, const std::string& uid)
{
    // The card must have a job, since the result of the search is used untested. The reference
    // points into the saved record, so a change to the job is a change to the slot.
    return *std::ranges::find(career.Edit<TrainingUserData>().trainingJobs, uid, &TrainingJob::playerID);
}

Refusal CheckCanStart(Career& career, const RequestStartTraining& request)
{
    const TrainingUserData& training = career.Read<TrainingUserData>();
    // The index comes from the client, so its range is tested before the slot is read.
    if (!IsInListScope(training.trainingJobs, request.slotIndex) ||
        training.trainingJobs[request.slotIndex].HasStarted())
        return "The slot is not free";

    const Cards cards = career.cards();
    if (!cards.Find(request.playerID) || cards.IsInTraining(request.playerID) || cards.IsInAuction(request.playerID))
        return "The card is not available";

    const auto design = DesignData::instance();
    const TrainingSession* session = design->GetTrainingSession(request.length);
    if (!session)
        return "There is no such session";
    // Focus is tested before the start, so a slot is not taken up by a session that the card has
    // no room for.
    if (!HasRoomForSession(training.GetFocusData(request.playerID).focus, *session))
        return "The card has too much focus for the session";
    return std::nullopt;
}

void Start(Career& career, const RequestStartTraining& request)
{
    constexpr double kSecondsPerHour = 3600;
    const auto design = DesignData::instance();
    const TrainingSession& session = *design->GetTrainingSession(request.length);
    // The length is worked out for this card, not read straight from the session, and is then kept
    // in the job.
    const float hours = TrainingEffect(session, *career.cards().Build(request.playerID)).hours;

    TrainingJob& job = career.Edit<TrainingUserData>().trainingJobs[request.slotIndex];
    job.playerID = request.playerID;
    job.length = request.length;
    job.timeToCompleteInHours = hours;
    job.timeStarted = ToTicks(career.now());
    // The hours are rounded to whole seconds: 1.5 hours give 5400, and a fraction that floating
    // point leaves behind does not reach the finish time.
    job.timeCompleted = ToTicks(career.now() + SpanOfSeconds(std::round(hours * kSecondsPerHour)));
    job.originalRushCost = session.rushCost;
    job.hasVideoWatchCap = true;
    job.maximumVideoWatch = design->rushTrainingAdCap;

    career.stats().Add(PlayerStatsEnum::TrainingStarted);
    CompleteStarterStep(career, PlayerMissionCriteria::TrainedPlayer);
}

Refusal CheckCanCollect(Career& career, const TrainingRequest& request)
{
    const TrainingJob* job = career.Read<TrainingUserData>().FindJob(request.playerID);
    // The time is moved forward by the tolerance, so a session that has only that much left
    // already counts as finished.
    if (!job || !job->IsComplete(career.now() + tuning::kTrainingClockTolerance))
        return "The card has no finished session";
    return std::nullopt;
}

void Collect(Career& career, const TrainingRequest& request)
{
    // The job is taken out and an empty one left in its place, so the number of slots stays the
    // same. This comes before the test below, which means that a job whose session or card is gone
    // still frees its slot, though it gives nothing.
    const TrainingJob job = std::exchange(EditJob(career, request.playerID), {});
    const auto design = DesignData::instance();
    const TrainingSession* session = job.GetSession(*design);
    const auto card = career.cards().Build(job.playerID);
    if (!session || !card)
        return;

    const TrainingEffect effect(*session, *card);
    Condition condition = career.condition();
    // The hours that have passed are credited first, and the session's cost is then taken from the
    // result.
    condition.Recover(career.now());
    // A negative cost counts as 0, so training cannot add fitness: a cost of 5 changes it by -5,
    // and a cost of -3 by nothing.
    condition.ChangeFitness(*card, -std::max(effect.fitnessCost, 0), career.now());

    // The statistic and the match preparation both count what ChangeFocus returns, not the amount
    // that the session offers.
    const int gained = condition.ChangeFocus(card->uid, effect.focusGained);
    career.stats().Add(PlayerStatsEnum::TrainingPointsGained, gained);
    EditPreparation(career).trainingPointsGained += gained;
}

Refusal CheckCanRush(Career& career, const TrainingRequest& request)
{
    const TrainingJob* job = career.Read<TrainingUserData>().FindJob(request.playerID);
    if (!job)
        return "The card is not in training";
    // An advert and a payment have separate conditions: the first needs an advert left on the job,
    // the second enough Influence for the cost at this moment.
    if (request.watchAd && !job->AllowWatchVideo())
        return "The session has had all its adverts";
    if (!request.watchAd && !career.wallet().CanAfford(Currency::Influence, job->GetRushCost(career.now())))
        return "The club cannot afford the rush";
    return std::nullopt;
}

void Rush(Career& career, const TrainingRequest& request)
{
    TrainingJob& job = EditJob(career, request.playerID);
    if (request.watchAd)
    {
        // An advert only brings the finish time forward. Even if that time has now passed, the
        // session stays in its slot until the player collects it.
        job.timeCompleted = ToTicks(job.GetFinishTimeDateTime() - std::chrono::seconds(job.GetAdReductionTime()));
        ++job.currentVideoWatch;
        career.stats().Add(PlayerStatsEnum::AdWatched);
    }
    else
    {
        // The charge must come before Collect, which empties the slot that this job refers to and
        // with it the cost. Collect is called directly, without CheckCanCollect, because the
        // session being paid for need not be finished.
        career.wallet().Charge(Currency::Influence, job.GetRushCost(career.now()), FinanceCategory::Training);
        Collect(career, request);
    }
}

}

void RegisterTraining(Handlers& handlers)
{
    // A new club gets its empty slots here. CheckCanStart accepts only an index within this list,
    // so without them no session could start.
    handlers.On(CareerEvent::Created,
                [](Career& career) { career.Edit<TrainingUserData>().trainingJobs.resize(tuning::kTrainingSlots); });
    handlers.Add<AzureFunction::GetTrainingUserData>(ReadRecord<TrainingUserData>);
    handlers.Add<AzureFunction::RequestStartTraining>(CheckThen(CheckCanStart, Start));
    handlers.Add<AzureFunction::RequestRushTraining>(CheckThen(CheckCanRush, Rush));
    handlers.Add<AzureFunction::RequestCompleteTraining>(CheckThen(CheckCanCollect, Collect));
}

}
