/*
 * Founds a career for a logged-in account, and erases one on request. SetUpNewCareer refuses an
 * account that already has a career, clears what is stored, and opens the records before the later
 * steps fill in the wallet, the club, its look and its side. The events come last, so that their
 * handlers find a career with all of this in place.
 */
#include "backend/career/Account.h"
#include "backend/functions/Family.h"
#include "model/competitions/LeagueTeamData.h"
#include "model/design/DesignData.h"
#include "model/design/GameStartDesignData.h"
#include "model/save/SaveData.h"
#include "model/save/SaveRecords.h"
#include "model/team/SideBuilder.h"
#include "model/team/Team.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

/// The starting side, with some players of the country's own where it has them.
SidePlan StartingPlan(const GameStartDesignData& start, std::optional<CountryCode> country)
{
    // Null when no localised team has the account's country; the side then stays as the design
    // data gives it.
    const StartingTeamData* local =
        Find(start.localisedStartingTeamData, [&](const auto& team) { return team.countryCode == country; });
    const auto localise = [&](int id) {
        // The two swap lists are parallel: with swapOut {12, 40} and swapIn {90, 91}, player 40
        // becomes 91 and player 7 stays 7. A swapIn list that is too short makes at() throw.
        for (size_t swap = 0; local && swap < local->swapOut.size(); ++swap)
            if (local->swapOut[swap] == id)
                return local->swapIn.at(swap);
        return id;
    };

    std::vector<int> players = start.initialStarterIDs;
    std::ranges::copy(start.initialBenchIDs, std::back_inserter(players));
    // The captain and both orders go through the same swap as the players, or they could name
    // someone who has been swapped out of the side.
    return {
        .playerIDs = Select(players, localise),
        .captain = localise(start.initialCaptain),
        .battingOrder = Select(start.initialBattingOrder, localise),
        .bowlingOrder = Select(start.initialBowlingOrder, localise),
        .activeGuardplay = start.initialGuardplay,
        .activePowerplay = start.initialPowerplay,
    };
}

void SignStartingSide(Career& career, const GameStartDesignData& start)
{
    // The country was noted in the account at login, if it was known then.
    const auto side = SideBuilder::BuildSide(career.NewUid(), StartingPlan(start, career.Read<Account>().location));
    side->squadUserData->maxBucket = 0;
    career.Edit<SquadUserData>() = *side->squadUserData;
    career.Edit<TacticsUserData>() = *side->tacticsUserData;
}

/// The club has made-up names until the player gives it others.
void FoundClub(Career& career)
{
    std::shared_ptr<TeamUserData> club;
    // The pointer is still null here, so Validate has to fill it in before the next line uses it.
    TeamUserData::Validate(club);
    club->username = Team::GetRandomUsername();
    club->creationDateUTD = std::to_string(ToFileTime(career.now()));
    career.Edit<TeamUserData>() = *club;
    // Leaderboards and profiles take the name from the account, not from the club's record, so it
    // is copied there.
    career.Edit<Account>().displayName = club->name;
}

void HandOutLook(Career& career, const GameStartDesignData& start)
{
    TeamCustomisationUserData& look = career.Edit<TeamCustomisationUserData>();
    // A positive number awards that many emblems from the pool; zero or less awards the whole
    // pool.
    look.unlockedEmblemIDs = start.numberOfEmblemsAwarded > 0
                                 ? Take(start.initialEmblemPool, start.numberOfEmblemsAwarded)
                                 : start.initialEmblemPool;
    look.selectedEmblemID = look.unlockedEmblemIDs.at(0);
    look.unlockedKitStyleIDs = start.initialUnlockedKitIDs;
    look.selectedKitStyleID = look.unlockedKitStyleIDs.at(0);
    // The design data must unlock at least two kits, the second being the away kit, and award at
    // least one emblem; otherwise at() throws and the set-up stops.
    look.selectedAwayKitStyleID = look.unlockedKitStyleIDs.at(1);
    look.unlockedChatPacks = start.initialUnlockedChatPacks;
    look.selectedChatMessages = start.initialSelectedChatMessages;
}

/// Stores every record, so that no manager of the client has to ask for one.
void OpenRecords(Career& career)
{
    // Only the type of the field matters here: the pointer is never read, so it may be null.
    const auto open = [&]<class T>(const std::shared_ptr<T>&) {
        if constexpr (!std::is_same_v<T, CupUserData> && !std::is_same_v<T, ClientVersionUserData>)
            career.Edit<T>();
    };
    // The temporary SaveData serves as a list of record types, so a record added to its visited
    // fields is opened here too.
    SaveData().VisitFields([&](const auto&... fields) { (open(fields), ...); });
    career.Edit<LeagueTeamData>();
    career.Edit<TutorialPlayerData>();
    career.Edit<TutorialPackUserData>();

    // The weekly leaderboard compares this day with the start of the week before it counts the
    // weekly wins.
    career.Edit<CareerDays>().today = StartOfDay(career.now());
    career.Edit<PlayerUserData>().createdDateTimeUTC = ToTicks(career.now());
    career.Edit<GameStateUserData>() = {.previousState = GameStateType::NewGameState,
                                        .newGameCurrentState = NewGameStep::TutorialStages};
    career.Edit<LeagueUserData>().careerLeagueData.emplace();
    career.Edit<QuickMatchUserData>() = QuickMatchUserData::CreateDefault(DesignData::instance()->quickMatchAdsPerDay);
    career.Edit<PackUserData>().generatedAdPlayerID = -1;
    career.Edit<MatchPreparationUserData>().matchIndex = -1;
    for (const StatType period : PlayerStats::StandardStats)
        career.stats().Restart(period);
}

Nothing SetUpNewCareer(Career& career)
{
    // The call may be sent again, and must never cost a career.
    if (career.exists())
        return Refused<Nothing>("The account already has a career");

    const auto start = GameStartDesignData::instance();
    // Edit keeps what a record already holds, so leftovers must go before the records are opened.
    career.Erase();
    OpenRecords(career);
    career.wallet().Open();
    FoundClub(career);
    HandOutLook(career, *start);
    SignStartingSide(career, *start);

    // The week's handlers edit records as well, for instance to stamp the week's end into the
    // missions, and so must follow OpenRecords.
    for (const CareerEvent event : {CareerEvent::Created, CareerEvent::WeekStarted, CareerEvent::DayStarted})
        career.world().handlers.Raise(event, career);
    return {};
}

Nothing ClearPlayerUserData(Career& career)
{
    career.Erase();
    return {};
}

}

void RegisterNewCareer(Handlers& handlers)
{
    handlers.Add<AzureFunction::RequestNewGameUserDataSetup>(SetUpNewCareer, Needs::Login);
    handlers.Add<AzureFunction::ClearPlayerUserData>(ClearPlayerUserData, Needs::Login);
}

}
