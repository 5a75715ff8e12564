// Where the player is: in the game's phases, in the tutorials and in the run of days.

#include "backend/Calendar.h"
#include "backend/career/Account.h"
#include "backend/functions/Family.h"
#include "model/design/FreeRewardDesignData.h"

#include <set>

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

template <class E>
bool IsMember(E value)
{
    return ContainsElement(EnumValues<E>(), value);
}

Nothing UpdateGameState(Career& career, const RequestSetGameStateUserData& request)
{
    Require(IsMember(request.previousGameState) && IsMember(request.currentEndSeasonState) &&
                IsMember(request.previousEndSeasonState) && IsMember(request.currentNewGameState),
            "There is no such state");
    career.Edit<GameStateUserData>() = {request.previousGameState, request.currentEndSeasonState,
                                        request.previousEndSeasonState, request.currentNewGameState};
    return {};
}

/// Far more than the game has, so that only a forged record meets it.
constexpr size_t kMostTutorials = 256;

/// One entry a tutorial, none twice, each at a step that it can be at.
bool IsSoundTutorialRecord(const TutorialPlayerData& record)
{
    if (record.data.size() > kMostTutorials)
        return false;
    std::set<int> seen;
    return std::ranges::all_of(record.data, [&](const TutorialSaveData& tutorial) {
        return tutorial.tutorialID >= 0 && tutorial.lastStepId >= -1 && seen.insert(tutorial.tutorialID).second;
    });
}

Nothing UpdateTutorialData(Career& career, const RequestUpdateTutorialPlayerData& request)
{
    Require(request.data != nullptr, "The request holds no tutorial record");
    Require(IsSoundTutorialRecord(*request.data),
            "The tutorial record holds too many tutorials, one twice, or an id or a step below the first");
    career.Edit<TutorialPlayerData>() = *request.data;
    return {};
}

/// Opens the calendar's next day. After its last day it starts again, once every free reward has been taken.
void TurnLoginCalendar(FreeRewardUserData& rewards)
{
    if (rewards.totalDaysPlayedCounter++ == 0)
        return;

    if (rewards.dailyLoginCounter + 1 < std::ssize(FreeRewardDesignData::instance()->dailyLoginRewards))
        ++rewards.dailyLoginCounter;
    else if (!rewards.HasUnclaimFreeLoginReward())
    {
        rewards.dailyLoginCounter = 0;
        rewards.claimedDailyLogin.clear();
        rewards.claimedDailyLoginAd.clear();
    }
}

NewDayLoginResult OnNewDayLogin(Career& career)
{
    career.Edit<PlayerUserData>().lastLoginUTC = ToTicks(career.now());
    if (const DateTime today = StartOfDay(career.now()); today > career.Read<CareerDays>().lastLoginDay)
    {
        career.Edit<CareerDays>().lastLoginDay = today;
        career.stats().Add(PlayerStatsEnum::DaysLoggedIn);
        TurnLoginCalendar(career.Edit<FreeRewardUserData>());
        career.world().handlers.Raise(CareerEvent::FirstLoginOfDay, career);
    }
    return {
        .playerUserData = career.Share<PlayerUserData>(),
        .missionUserData = career.Share<MissionUserData>(),
        .financesResult = career.wallet().Result(),
        .packUserData = career.Share<PackUserData>(),
        .freeRewardUserData = career.Share<FreeRewardUserData>(),
        .marketplaceUserData = career.Share<MarketplaceUserData>(),
        .tradeChallengeUpdateResponse = TradeChallengeUpdateResponse{career.Share<TradeChallengeUserData>()},
    };
}

/// Despite the member's name, the screens count down to it as the week's end.
void StampEndOfWeek(Career& career)
{
    career.Edit<MissionUserData>().lastClaimWeeklyQuickMatchRewardUTC = ToTicks(StartOfNextWeek(career.now()));
}

}

void RegisterProgress(Handlers& handlers)
{
    handlers.Add<AzureFunction::GetGameStateUserData>(ReadRecord<GameStateUserData>, Needs::Login);
    handlers.Add<AzureFunction::UpdateGameStateUserData>(UpdateGameState, Needs::Login);
    handlers.Add<AzureFunction::UpdateTutorialData>(UpdateTutorialData, Needs::Login);
    handlers.Add<AzureFunction::OnNewDayLogin>(OnNewDayLogin);
    handlers.On(CareerEvent::WeekStarted, StampEndOfWeek);
}

}
