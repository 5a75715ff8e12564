#include "backend/functions/league/SideAtStart.h"

#include "backend/Handlers.h"
#include "backend/Tuning.h"
#include "backend/career/Career.h"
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

struct SideAtStart
{
    int64_t fixtureID = 0;
    MatchReplayData side;

    RECORD(SideAtStart, fixtureID, side);

    /// A side that lacks a record says nothing of what the match began with.
    bool IsWhole() const
    {
        return side.squadUserData && side.tacticsUserData && side.fitnessUserData && side.trainingUserData;
    }
};

/// A quick match can be under way while a league match is, and the other way round.
struct SidesAtStart
{
    std::optional<SideAtStart> quickMatch;
    std::optional<SideAtStart> leagueMatch;

    RECORD(SidesAtStart, quickMatch, leagueMatch);
};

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

void KeepSidesAtLeagueMatchStarts(Handlers& handlers)
{
    handlers.On(CareerEvent::CallStarting, KeepSideAtLeagueMatchStart);
}

}
