#include "backend/functions/league/SideAtStart.h"

#include "backend/Handlers.h"
#include "backend/Tuning.h"
#include "backend/career/Career.h"
#include "backend/career/OwnRecords.h"
#include "contract/functions/MatchRecords.h"
#include "foundation/util/Collections.h"
#include "model/competitions/LeagueUserData.h"

#include <functional>

namespace backend
{

using namespace model;
using contract::MatchReplayData;

namespace
{

template <class Sides>
auto& SlotOf(Sides& sides, MatchMode mode)
{
    return mode == MatchMode::Quick ? sides.quickMatch : sides.leagueMatch;
}

template <class T>
std::shared_ptr<T> CopyOf(Career& career)
{
    return std::make_shared<T>(career.Read<T>());
}

/// The line-up with the starters' cards alone: a squad can hold thousands, and the others play no part in a match.
std::shared_ptr<SquadUserData> LineUpOf(Career& career)
{
    auto lineUp = CopyOf<SquadUserData>(career);
    const auto isStarter = [&](const std::string& uid) { return ContainsElement(lineUp->starters, uid); };
    std::erase_if(lineUp->players, [&](CricketerUserData& entry) {
        std::erase_if(entry.uids, std::not_fn(isStarter));
        std::erase_if(entry.unsellableUids, std::not_fn(isStarter));
        return entry.uids.empty();
    });
    return lineUp;
}

/// Whether the kept side is of the match that the player has still to post: the quick match that was paid for, or the
/// league's next fixture, which began when its side was kept.
bool IsUnderWay(Career& career, const SideAtStart& kept, MatchMode mode)
{
    if (mode == MatchMode::Quick)
    {
        const QuickMatchUserData& quickMatches = career.Read<QuickMatchUserData>();
        return quickMatches.startedMatch && quickMatches.matchData && quickMatches.matchData->id == kept.fixtureID;
    }
    const auto& season = career.Read<LeagueUserData>().careerLeagueData;
    const std::optional<MatchData> next =
        season && season->IsRunning() ? season->GetNextMatchData(career.id()) : std::nullopt;
    return next && next->id == kept.fixtureID;
}

bool Holds(const SquadUserData& lineUp, const std::string& uid)
{
    return std::ranges::any_of(lineUp.players, [&](const CricketerUserData& entry) { return entry.Holds(uid); });
}

/// Adds the card, alone in its entry, and its focus, where the side lacks it. A card that the fitness record does not
/// name is as fit as he can be, the most that the match can have given him, so his fitness is left out.
void AddCard(Career& career, MatchReplayData& side, const std::string& uid)
{
    CricketerUserData entry = *career.cards().Find(uid);
    entry.uids = {uid};
    std::erase_if(entry.unsellableUids, [&](const std::string& held) { return held != uid; });
    auto lineUp = std::make_shared<SquadUserData>(*side.squadUserData);
    lineUp->players.push_back(std::move(entry));
    side.squadUserData = std::move(lineUp);

    const std::vector<PlayerFocusData>& focusNow = career.Read<TrainingUserData>().focusData;
    const auto focus = std::ranges::find(focusNow, uid, &PlayerFocusData::uid);
    const std::vector<PlayerFocusData>& focusThen = side.trainingUserData->focusData;
    if (focus == focusNow.end() || std::ranges::find(focusThen, uid, &PlayerFocusData::uid) != focusThen.end())
        return;
    auto training = std::make_shared<TrainingUserData>(*side.trainingUserData);
    training->focusData.push_back(*focus);
    side.trainingUserData = std::move(training);
}

void KeepSideAtLeagueMatchStart(Career& career)
{
    const auto& season = career.Read<LeagueUserData>().careerLeagueData;
    if (!season || !season->IsRunning())
        return;
    const std::optional<MatchData> next = season->GetNextMatchData(career.id());
    if (!next || season->GetNextMatchStartTimeUTC(career.id()) > career.now() + tuning::kClockTolerance)
        return;
    const auto& kept = career.Read<SidesAtStart>().leagueMatch;
    if (!kept || kept->fixtureID != next->id)
        KeepSideAtStart(career, *next, MatchMode::Live);
}

}

void KeepSideAtStart(Career& career, const MatchData& fixture, MatchMode mode)
{
    const QuickMatchUserData& quickMatches = career.Read<QuickMatchUserData>();
    SlotOf(career.Edit<SidesAtStart>(), mode) = SideAtStart{
        .fixtureID = fixture.id,
        .side =
            {
                .squadUserData = LineUpOf(career),
                .tacticsUserData = CopyOf<TacticsUserData>(career),
                .fitnessUserData = CopyOf<FitnessUserData>(career),
                .trainingUserData = CopyOf<TrainingUserData>(career),
                .quickMatchesPlayed = quickMatches.totalMatches,
                .quickMatchLossesInRow = quickMatches.lossesInRow,
            },
    };
}

std::shared_ptr<const MatchReplayData> SideAtStartOf(Career& career, const MatchData& fixture, MatchMode mode)
{
    const auto& kept = SlotOf(career.Read<SidesAtStart>(), mode);
    if (!kept || kept->fixtureID != fixture.id || !kept->IsWhole())
        return nullptr;
    return std::make_shared<const MatchReplayData>(kept->side);
}

void KeepLeavingCard(Career& career, const std::string& uid)
{
    if (!career.Has<SidesAtStart>())
        return;
    for (const MatchMode mode : {MatchMode::Quick, MatchMode::Live})
    {
        const auto& kept = SlotOf(career.Read<SidesAtStart>(), mode);
        if (kept && kept->IsWhole() && !Holds(*kept->side.squadUserData, uid) && IsUnderWay(career, *kept, mode))
            AddCard(career, SlotOf(career.Edit<SidesAtStart>(), mode)->side, uid);
    }
}

void KeepSidesAtLeagueMatchStarts(Handlers& handlers)
{
    handlers.On(CareerEvent::CallStarting, KeepSideAtLeagueMatchStart);
}

}
